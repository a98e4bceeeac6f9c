#pragma once
#include <QByteArray>

namespace tolmar::test {

class FakeController;

// The trend page image the test controller serves: four slow waves over 480 points, all
// within 0..100, stamped every minute from 05/03/24 09:00. `screensMax` picks the sample
// encoding (8: floats, otherwise tenths), `page` the current page the image reports.
QByteArray demoTrendImage(int screensMax, int page);

// Makes `controller` answer the trend download's packet requests (function 70, packets
// 1..32) from `image`; the date search's request (function 76) is taken, not answered.
void serveTrendImage(FakeController& controller, const QByteArray& image);

} // namespace tolmar::test
