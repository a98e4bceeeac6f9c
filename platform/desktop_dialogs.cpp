#include "platform/desktop_dialogs.h"

#include "platform/painter_target.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace tolmar {

namespace {

// Icons and type names from a file's name and kind alone. The stock provider opens files to
// guess their type, and a read from a pipe, a device or /proc/kmsg never returns.
class NameOnlyIcons : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override
    {
        const QStyle* style = QApplication::style();
        if (!style)
            return {};
        switch (type) {
        case Computer: return style->standardIcon(QStyle::SP_ComputerIcon);
        case Drive: return style->standardIcon(QStyle::SP_DriveHDIcon);
        case Folder: return style->standardIcon(QStyle::SP_DirIcon);
        default: return style->standardIcon(QStyle::SP_FileIcon);
        }
    }
    QIcon icon(const QFileInfo& info) const override { return icon(info.isDir() ? Folder : File); }
    // Our own names: the stock ones (and Qt's "Folder") follow the system language, the
    // rest of the program is Ukrainian.
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QStringLiteral("Папка");
        const QString suffix = info.suffix();
        if (suffix.isEmpty())
            return QStringLiteral("Файл");
        return QStringLiteral("Файл \"%1\"").arg(suffix.toUpper());
    }
};

// One provider for every dialog, made once and never changed (it keeps no state). It
// stays for the whole run: a closing dialog's folder reader may still ask it.
QAbstractFileIconProvider* nameOnlyIcons()
{
    static QAbstractFileIconProvider* const provider = new NameOnlyIcons;
    return provider;
}

// The style of a family that is bold and italic as asked; the shortest name among those,
// so "Bold" before "Condensed Bold". Without a style name the dialog would show the first
// style of the list, whatever it is.
QString styleFor(const QString& family, bool bold, bool italic)
{
    QString best;
    for (const QString& style : QFontDatabase::styles(family)) {
        const bool styleBold = QFontDatabase::weight(family, style) >= QFont::DemiBold;
        if (QFontDatabase::italic(family, style) == italic && styleBold == bold
            && (best.isEmpty() || style.size() < best.size()))
            best = style;
    }
    return best;
}

// The font as the dialog can show it: a family that is not installed under its name (a
// Windows name such as "Arial Narrow") becomes the family that really draws it.
QFont qtFontOf(const PaintFont& f)
{
    QFont q;
    if (!f.name.isEmpty())
        q.setFamily(f.name);
    q.setPointSizeF(f.size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikeOut);
    const QString shown = QFontInfo(q).family();
    if (!shown.isEmpty())
        q.setFamily(shown);
    const QString style = styleFor(shown, f.bold, f.italic);
    if (!style.isEmpty())
        q.setStyleName(style);
    return q;
}

// The dialog's answer: what the user left as the dialog showed it stays as it was asked
// for, so a font shown under another family's name, or at a size the lists round, comes
// back unchanged when only the colour was chosen.
PaintFont chosenFont(const QFont& chosen, const QFont& shown, const PaintFont& start)
{
    PaintFont f = paintFontOf(chosen);
    if (chosen.family() == shown.family())
        f.name = start.name;
    if (chosen.pointSizeF() == shown.pointSizeF())
        f.size = start.size;
    if (chosen.bold() == shown.bold())
        f.bold = start.bold;
    if (chosen.italic() == shown.italic())
        f.italic = start.italic;
    return f;
}

struct NamedColour {
    const char* name;
    std::uint32_t bgr;
};

// The colours a font's colour list offers.
constexpr NamedColour fontColours[] = {
    {"Чорний", 0x000000},      {"Бордовий", 0x000080},    {"Зелений", 0x008000},    {"Оливковий", 0x008080},
    {"Темно-синій", 0x800000}, {"Фіолетовий", 0x800080},  {"Бірюзовий", 0x808000},  {"Сірий", 0x808080},
    {"Сріблястий", 0xC0C0C0},  {"Червоний", 0x0000FF},    {"Салатовий", 0x00FF00},  {"Жовтий", 0x00FFFF},
    {"Синій", 0xFF0000},       {"Пурпуровий", 0xFF00FF},  {"Блакитний", 0xFFFF00},  {"Білий", 0xFFFFFF},
};

void addColour(QComboBox& box, const QString& name, std::uint32_t bgr)
{
    QPixmap swatch(16, 12);
    swatch.fill(colourFromBgr(bgr));
    box.addItem(QIcon(swatch), name, QVariant::fromValue(bgr));
}

// Enter and Escape inside the embedded font dialog answer the whole dialog; left to
// the embedded one, Enter would do nothing and Escape would hide the font lists.
class DialogKeys : public QObject {
public:
    explicit DialogKeys(QDialog* dialog) : QObject(dialog), dialog_(dialog) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            dialog_->accept();
        else if (key == Qt::Key_Escape)
            dialog_->reject();
        else
            return false;
        return true;
    }

private:
    QDialog* dialog_;
};

// The font dialog with a colour list under it.
QDialog* fontAndColourDialog(QWidget* parent, const FontChoice& start,
                             std::function<void(std::optional<FontChoice>)> chosen)
{
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(QStringLiteral("Шрифт"));
    auto* layout = new QVBoxLayout(dialog);
    auto* fonts = new QFontDialog(qtFontOf(start.font), dialog);
    const QFont shown = fonts->currentFont();
    fonts->setWindowFlags(Qt::Widget);
    fonts->setSizeGripEnabled(false);
    fonts->installEventFilter(new DialogKeys(dialog));
    // Enter in its lists answers the embedded dialog itself: pass that on.
    QObject::connect(fonts, &QDialog::accepted, dialog, &QDialog::accept);
    QObject::connect(fonts, &QDialog::rejected, dialog, &QDialog::reject);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    layout->addWidget(fonts);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Колір:"), dialog);
    auto* colours = new QComboBox(dialog);
    colours->setObjectName(QStringLiteral("fontColour"));
    label->setBuddy(colours);
    int current = -1;
    for (const NamedColour& c : fontColours) {
        if (c.bgr == start.colour)
            current = colours->count();
        addColour(*colours, QString::fromUtf8(c.name), c.bgr);
    }
    if (current < 0) {
        current = colours->count();
        addColour(*colours, QStringLiteral("Інший"), start.colour);
    }
    colours->setCurrentIndex(current);
    colours->installEventFilter(new DialogKeys(dialog));
    row->addWidget(label);
    row->addWidget(colours, 1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(dialog, &QDialog::finished, dialog, [fonts, colours, shown, start, chosen](int result) {
        std::optional<FontChoice> c;
        if (result == QDialog::Accepted)
            c = FontChoice{chosenFont(fonts->currentFont(), shown, start.font),
                           colours->currentData().value<std::uint32_t>()};
        if (chosen)
            chosen(c);
    });
    return dialog;
}

} // namespace

void showFileDialog(FilePurpose purpose, QWidget* parent, const OpenFileRequest& request, const QString& proposed,
                    std::function<void(const QString&)> chosen)
{
    auto* dialog = new QFileDialog(parent, request.title, QDir::currentPath(), qtFileFilter(request.filter));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The program's own dialog, in the program's language, with the icons above.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setIconProvider(nameOnlyIcons());
    // The detail view's type and date columns as wide as their texts; the name takes the rest.
    if (auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        details->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
        details->header()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    }
    dialog->setWindowModality(Qt::ApplicationModal);
    if (purpose == FilePurpose::Open) {
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
    } else {
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        if (!proposed.isEmpty())
            dialog->selectFile(proposed);
    }
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, chosen](int result) {
        QString name;
        if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            name = dialog->selectedFiles().first();
        if (chosen)
            chosen(name);
    });
    dialog->open();
}

void showColourDialog(QWidget* parent, std::uint32_t initial, std::function<void(std::optional<std::uint32_t>)> chosen)
{
    auto* dialog = new QColorDialog(colourFromBgr(initial), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, chosen](int result) {
        std::optional<std::uint32_t> c;
        if (result == QDialog::Accepted)
            c = bgrFromColour(dialog->selectedColor());
        if (chosen)
            chosen(c);
    });
    dialog->open();
}

void showFontDialog(QWidget* parent, const FontChoice& start, FontDialogKind kind,
                    std::function<void(std::optional<FontChoice>)> chosen)
{
    QDialog* dialog = nullptr;
    if (kind == FontDialogKind::FontAndColour) {
        dialog = fontAndColourDialog(parent, start, std::move(chosen));
    } else {
        auto* fonts = new QFontDialog(qtFontOf(start.font), parent);
        fonts->setOption(QFontDialog::DontUseNativeDialog);
        const QFont shown = fonts->currentFont();
        QObject::connect(fonts, &QDialog::finished, fonts, [fonts, shown, start, chosen](int result) {
            std::optional<FontChoice> c;
            if (result == QDialog::Accepted)
                c = FontChoice{chosenFont(fonts->selectedFont(), shown, start.font), start.colour};
            if (chosen)
                chosen(c);
        });
        dialog = fonts;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->open();
}

} // namespace tolmar
