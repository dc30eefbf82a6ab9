#pragma once
// The custom token page of a real `kettara` in advanced mode on a road (support in RoadProgram.h):
// Settings -> "Add/Modify custom tokens" -> Ethereum -> "Add new custom ERC20 token" -> the contract
// typed, the form filled from the backend's token record (decimals, name, ticker) -> "Save Token"
// -> "Success", and the header lists the token beside the currencies it listed. Places are given at
// 1920 x 1080 and scaled to the window's size; screenshots are named with the road's prefix.

#include "RoadProgram.h"

#include <QImage>
#include <QString>
#include <QTest>

namespace ktest {

class CustomTokenRoad {
public:
    CustomTokenRoad(const RoadProgram& program, const QString& prefix = QString())
        : program_(program)
        , prefix_(prefix)
    {
    }

    int x(int at1920) const { return at1920 * program_.size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_.size().height() / 1080; }
    void click(int at1920, int at1080, int settleMs = 1500) const
    {
        program_.clickAt(x(at1920), y(at1080));
        QTest::qWait(settleMs);
    }

    // The captions under the header's coins (light text on the dark header), counted from the left.
    int headerLabels(const QImage& image) const
    {
        int labels = 0, gap = 100;
        for (int column = x(1200); column < image.width(); ++column) {
            bool text = false;
            for (int row = y(58); row < y(70) && !text; ++row) {
                const QRgb p = image.pixel(column, row);
                text = qRed(p) > 140 && qGreen(p) > 140 && qBlue(p) > 140;
            }
            if (text) {
                labels += gap > x(14);
                gap = 0;
            } else {
                ++gap;
            }
        }
        return labels;
    }

    // Whether a form field at row rowY (of 1080) shows a text: pixels far from the field's own
    // background, read at its left padding.
    bool fieldText(const QImage& image, int rowY) const
    {
        const QRgb background = image.pixel(x(1146), y(rowY));
        int text = 0;
        for (int row = y(rowY - 10); row < y(rowY + 10); ++row)
            for (int column = x(1152); column < x(1700); ++column)
                text += colourDistance(image.pixel(column, row), background) > 35;
        return text > 20;
    }

    // "Save Token" is in the accent blue while it can be pressed.
    bool saveEnabled(const QImage& image) const
    {
        const QRgb p = image.pixel(x(845), y(935));
        return qBlue(p) > qRed(p) + 80;
    }

    // Settings -> "Add/Modify custom tokens" -> the network (the list's first, or the first the
    // network's name finds when it is given: the wallets' networks are listed) -> "Add new custom
    // ERC20 token": the empty form, "Save Token" not yet pressable; the contract typed: the
    // backend's record fills it.
    void lookUp(const QString& contract, const QString& network = QString()) const
    {
        click(106, 911, 2000);
        click(520, 570, 2500);
        click(1451, 336, 1500);
        if (!network.isEmpty()) {
            program_.focus();
            program_.type(network);
            QTest::qWait(1500);
            program_.shot(prefix_ + QStringLiteral("token-network"));
        }
        click(1451, 370, 1500);
        click(1451, 384, 1500);
        click(1451, 416, 1500);
        program_.shot(prefix_ + QStringLiteral("token-form"));
        QVERIFY(!saveEnabled(program_.grab()));
        program_.focus();
        click(1451, 510, 500);
        program_.type(contract);
        QVERIFY(program_.waitForScreen(
            prefix_ + QStringLiteral("token-looked-up"),
            [this](const QImage& i) { return saveEnabled(i) && fieldText(i, 604) && fieldText(i, 732); },
            20000));
    }

    // "Save Token": "Success", and once it is closed the header lists one currency more than
    // labels.
    void save(int labels) const
    {
        click(899, 935, 500);
        QVERIFY(program_.waitForScreen(
            prefix_ + QStringLiteral("token-saved"), [](const QImage& i) { return hasCard(i); }, 20000));
        click(960, 620, 1000);
        QVERIFY(program_.waitForScreen(
            prefix_ + QStringLiteral("token-listed"),
            [this, labels](const QImage& i) { return headerLabels(i) == labels + 1; }, 20000));
    }

private:
    const RoadProgram& program_;
    QString prefix_;
};

} // namespace ktest
