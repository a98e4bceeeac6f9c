#include "trends/grafik_sheet.h"

#include "platform/file_dialog.h"

#include <QProgressBar>

namespace tolmar {

namespace {

constexpr int kLastPacket = 32;

void showPacket(QProgressBar* bar, int packet)
{
    if (bar)
        bar->setValue(qBound(bar->minimum(), packet, bar->maximum()));
}

} // namespace

GRAFIK_sheet::GRAFIK_sheet(TrendTables& trends, const LinkSettings& link, QWidget* mainWindow)
    : Form(QStringLiteral("GRAFIK_sheet"), QStringLiteral("Графік")), trends_(trends), link_(link), main_(mainWindow)
{
    ProgressBar_GRAFIK = new QProgressBar(this);
    ProgressBar_GRAFIK->setObjectName(QStringLiteral("ProgressBar_GRAFIK"));
    ProgressBar_GRAFIK->setRange(0, kLastPacket);
    ProgressBar_GRAFIK->setValue(0);
    ProgressBar_GRAFIK->hide();
    // Reachable by name, as the open-project command sets its interval.
    Timer_ProgressBar_GRAFIK.setParent(this);
    Timer_ProgressBar_GRAFIK.setObjectName(QStringLiteral("Timer_ProgressBar_GRAFIK"));
    Timer_ProgressBar_GRAFIK.setHandler([this] { Timer_ProgressBar_GRAFIK_Timer(); });
}

GRAFIK_sheet::~GRAFIK_sheet() = default;

void GRAFIK_sheet::formLoad()
{
    Timer_ProgressBar_GRAFIK.setInterval(link_.Num_COM == 9 ? 250 : 170);
}

void GRAFIK_sheet::formUnload()
{
    trends_.GRAFIK_Packet(0) = 0;
    trends_.GRAFIK_Packet(1) = 0;
    if (main_)
        main_->setEnabled(true);
}

void GRAFIK_sheet::LOAD_Click()
{
    QPointer<GRAFIK_sheet> self(this);
    askOpenFile(this, {QStringLiteral("file|*.grf"), CancelMode::Failure, {}}, [self](const OpenFileResult& r) {
        if (self && !r.fileName.isEmpty())
            self->readPageFile(r.fileName);
    });
}

void GRAFIK_sheet::readPageFile(const QString& path)
{
    // The trend page file is read with the page commands of this window.
    Q_UNUSED(path);
}

void GRAFIK_sheet::Timer_ProgressBar_GRAFIK_Timer()
{
    const int packet = trends_.GRAFIK_Packet(0);
    QProgressBar* formBar = formProgressBar ? formProgressBar() : nullptr;
    showPacket(ProgressBar_GRAFIK, packet);
    showPacket(formBar, packet);
    if (packet > kLastPacket) {
        showPacket(ProgressBar_GRAFIK, 0);
        showPacket(formBar, 0);
        Timer_ProgressBar_GRAFIK.setEnabled(false);
    }
}

} // namespace tolmar
