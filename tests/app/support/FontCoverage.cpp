/*
 * Shapes text with QTextLayout and reads the glyph runs that come back, so font fallback takes
 * part as it does in real drawing. undrawnCharacters shapes each character by itself and looks for
 * glyph 0, while drawingFamilies shapes the whole text and asks each run for its font. Both get
 * their runs from runsOf, and nothing is kept between calls.
 */
#include "support/FontCoverage.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace {

// The glyph runs of the text laid out on one line, as a text item shapes it.
QList<QGlyphRun> runsOf(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(1.0e6);
    layout.endLayout();
    return layout.glyphRuns();
}

bool drawn(uint character)
{
    // Format characters such as the joiner U+200D have no picture of their own, so they must not
    // count as missing.
    const QChar::Category category = QChar::category(character);
    return !QChar::isSpace(character) && category != QChar::Other_Control && category != QChar::Other_Format
        && category != QChar::Separator_Line && category != QChar::Separator_Paragraph;
}

} // namespace

namespace ktest {

QString undrawnCharacters(const QFont& font, const QString& text)
{
    QString missing;
    const QList<uint> characters = text.toUcs4();
    QList<uint> checked;
    for (const uint character : characters) {
        if (!drawn(character) || checked.contains(character))
            continue;
        checked.append(character);
        // toUcs4 has already joined surrogate pairs, so U+1F600 is one entry here and is shaped
        // whole.
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1);
        bool boxed = false;
        for (const QGlyphRun& run : runsOf(font, one)) {
            for (const quint32 glyph : run.glyphIndexes())
                boxed = boxed || glyph == 0;
        }
        if (boxed)
            missing += one;
    }
    return missing;
}

QStringList drawingFamilies(const QFont& font, const QString& text)
{
    QStringList families;
    for (const QGlyphRun& run : runsOf(font, text)) {
        const QString family = run.rawFont().familyName();
        if (!families.contains(family))
            families.append(family);
    }
    return families;
}

} // namespace ktest
