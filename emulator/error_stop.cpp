/*
 * Builds the step program's error-stop text with a 1-based step number and passes it to
 * ctx.requestStop.
 */
#include "emulator/error_stop.h"

namespace tolmar {

QString algorithmStopMessage(int stepNo)
{
    return QStringLiteral("СТОП програми!!!. Помилка крок А") + QString::number(static_cast<long long>(stepNo) + 1);
}

void algorithmErrorStop(ScanContext& ctx, int stepNo)
{
    ctx.requestStop(algorithmStopMessage(stepNo));
}

} // namespace tolmar
