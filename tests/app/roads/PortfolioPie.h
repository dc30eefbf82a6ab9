#pragma once
// The portfolio's pie on the unlocked screen, read from a screenshot: the pixels of its ring
// (around 1505, 485 at 1920 x 1080) in the colour of the Ethereum slice and in the green of
// "OTHER".

#include "ProgramWindow.h"

#include <QImage>

namespace ktest {

struct PieRing {
    int ether = 0;
    int other = 0;
    // The part of the ring "OTHER" takes.
    double otherShare() const { return ether + other == 0 ? 0 : double(other) / double(ether + other); }
};

inline PieRing pieRing(const QImage& image)
{
    const auto x = [&image](int at1920) { return at1920 * image.width() / 1920; };
    const auto y = [&image](int at1080) { return at1080 * image.height() / 1080; };
    PieRing found;
    for (int row = y(350); row < y(620); ++row)
        for (int column = x(1370); column < x(1640); ++column) {
            const QRgb p = image.pixel(column, row);
            found.ether += colourDistance(p, qRgb(98, 126, 234)) < 30;
            found.other += colourDistance(p, qRgb(147, 199, 0)) < 30;
        }
    return found;
}

// A Python program that prints the part of the total that "OTHER" (Bitcoin and XRP, 5 % or less
// each) holds: the fixture's balances of tests/fixtures/routes/emulator-run.json at its euro rates
// (in millionths), divided by Python's decimal.
inline constexpr const char* kOtherShareByPython
    = "from decimal import Decimal as D\n"
      "btc = D(1250000) / D(10**8) * D(60000000) / D(10**6)\n"
      "eth = D(5 * 10**18) / D(10**18) * D(2950000) / D(10**6)\n"
      "xrp = D(25000000) / D(10**6) * D(550) / D(10**6)\n"
      "total = btc + eth + xrp\n"
      "assert btc / total <= D('0.05') and xrp / total <= D('0.05')\n"
      "print((btc + xrp) / total)";

} // namespace ktest
