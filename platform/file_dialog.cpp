#include "file_dialog.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStyle>
#include <QTreeView>

namespace tolmar {

namespace {

OpenFileScript* script = nullptr;

enum class Purpose { Open, Save };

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

QAbstractFileIconProvider* nameOnlyIcons()
{
    // Kept for the whole run: a closing dialog's folder reader may still ask it.
    static auto* provider = new NameOnlyIcons;
    return provider;
}

void finish(Purpose purpose, const OpenFileRequest& request, const std::optional<QString>& chosen,
            const std::function<void(const OpenFileResult&)>& done)
{
    OpenFileResult r;
    if (chosen && !chosen->isEmpty()) {
        QString name = *chosen;
        if (purpose == Purpose::Save)
            name = withExtension(name, filterExtension(request.filter));
        const QFileInfo info(name);
        r.fileName = info.absoluteFilePath();
        if (purpose == Purpose::Open)
            QDir::setCurrent(info.absolutePath());
    } else {
        r.failed = request.cancel == CancelMode::Failure;
    }
    if (done)
        done(r);
}

void answerFromScript(Purpose purpose, QWidget* parent, const OpenFileRequest& request,
                      const std::function<void(const OpenFileResult&)>& done)
{
    script->requests.push_back(request);
    script->parents.push_back(parent);
    std::optional<QString> chosen;
    if (!script->answers.empty()) {
        chosen = script->answers.front();
        script->answers.pop_front();
    }
    finish(purpose, request, chosen, done);
}

QFileDialog* makeDialog(Purpose purpose, QWidget* parent, const OpenFileRequest& request,
                        const std::function<void(const OpenFileResult&)>& done)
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
    if (purpose == Purpose::Open) {
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
    } else {
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    }
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, purpose, request, done](int result) {
        std::optional<QString> chosen;
        if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            chosen = dialog->selectedFiles().first();
        finish(purpose, request, chosen, done);
    });
    return dialog;
}

} // namespace

QString filterExtension(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("^\\*\\.([A-Za-z0-9_]+)$"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (parts.size() < 2)
        return QString();
    const QString first = parts[1].split(QLatin1Char(';')).first().trimmed();
    const QRegularExpressionMatch m = pattern.match(first);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString withExtension(const QString& name, const QString& extension)
{
    if (name.isEmpty() || extension.isEmpty())
        return name;
    const QString dotted = QLatin1Char('.') + extension;
    if (name.endsWith(dotted, Qt::CaseInsensitive))
        return name;
    // "name." takes the extension after its own dot.
    return name.endsWith(QLatin1Char('.')) ? name + extension : name + dotted;
}

void enterFolderOf(const QString& file)
{
    QDir::setCurrent(QFileInfo(file).absolutePath());
}

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns.simplified());
    }
    return out.join(QStringLiteral(";;"));
}

void askOpenFile(QWidget* parent, const OpenFileRequest& request, std::function<void(const OpenFileResult&)> done)
{
    if (script) {
        answerFromScript(Purpose::Open, parent, request, done);
        return;
    }
    makeDialog(Purpose::Open, parent, request, done)->open();
}

void askSaveFile(QWidget* parent, const OpenFileRequest& request, const QString& proposedName,
                 std::function<void(const OpenFileResult&)> done)
{
    const QString proposed = withExtension(proposedName, filterExtension(request.filter));
    if (script) {
        script->proposedNames.push_back(proposed);
        answerFromScript(Purpose::Save, parent, request, done);
        return;
    }
    QFileDialog* dialog = makeDialog(Purpose::Save, parent, request, done);
    if (!proposed.isEmpty())
        dialog->selectFile(proposed);
    dialog->open();
}

OpenFileScript::OpenFileScript() : previous_(script)
{
    script = this;
}

OpenFileScript::~OpenFileScript()
{
    script = previous_;
}

} // namespace tolmar
