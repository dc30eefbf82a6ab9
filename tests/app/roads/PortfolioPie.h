#pragma once
// The portfolio's pie on the unlocked screen, read from a screenshot: the pixels of its ring
// (around 1505, 485 at 1920 x 1080) in the colour of the Ethereum slice and in that of "OTHER"
// (green for three currencies).

#include "ProgramWindow.h"

#include <QImage>

#include <iterator>

namespace ktest {

struct PieRing {
    int ether = 0;
    int other = 0;
    // The part of the ring "OTHER" takes.
    double otherShare() const { return ether + other == 0 ? 0 : double(other) / double(ether + other); }
};

// The colour of the "OTHER" slice of a portfolio that lists that many currencies (up to six): the
// chart's palette entry of that index (the start of Colors.portfolioColors).
inline QRgb otherSliceColour(int currencies)
{
    static const QRgb palette[] = { qRgb(0xD6, 0x00, 0x00), qRgb(0xFF, 0x53, 0x0D), qRgb(0xFF, 0xC8, 0x01),
        qRgb(0x93, 0xC7, 0x00), qRgb(0x0E, 0x99, 0xDA), qRgb(0x8f, 0x7b, 0xcd), qRgb(0xcd, 0x8f, 0x7b) };
    return currencies >= 0 && currencies < int(std::size(palette)) ? palette[currencies]
                                                                   : qRgb(255, 255, 255);
}

// The ring with the "OTHER" slice in the colour other.
inline PieRing pieRing(const QImage& image, QRgb other)
{
    const auto x = [&image](int at1920) { return at1920 * image.width() / 1920; };
    const auto y = [&image](int at1080) { return at1080 * image.height() / 1080; };
    PieRing found;
    for (int row = y(350); row < y(620); ++row)
        for (int column = x(1370); column < x(1640); ++column) {
            const QRgb p = image.pixel(column, row);
            found.ether += colourDistance(p, qRgb(98, 126, 234)) < 30;
            found.other += colourDistance(p, other) < 30;
        }
    return found;
}

// The ring of a portfolio of three currencies ("OTHER" in green).
inline PieRing pieRing(const QImage& image)
{
    return pieRing(image, otherSliceColour(3));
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
