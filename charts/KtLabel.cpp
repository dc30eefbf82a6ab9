#include "KtLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// The outlines of the glyphs labels have shown, each at the origin, by font engine (the raw font,
// which holds it) and glyph: the axes' labels change with every range (digits and separators over
// and over), and loading an outline from the font file, hinting it, costs more than the rest of a
// label together.
struct GlyphKey {
    QRawFont font;
    quint32 glyph;
    bool operator==(const GlyphKey& other) const { return glyph == other.glyph && font == other.font; }
};

size_t qHash(const GlyphKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.glyph);
}

// Enough for every glyph of a few faces and sizes; beyond it the cache starts again.
constexpr qsizetype kMostGlyphs = 4096;

const QPainterPath& glyphOutline(const QRawFont& font, quint32 glyph)
{
    static QHash<GlyphKey, QPainterPath> outlines;
    const GlyphKey key { font, glyph };
    auto found = outlines.constFind(key);
    if (found != outlines.constEnd())
        return *found;
    if (outlines.size() >= kMostGlyphs)
        outlines.clear();
    return *outlines.insert(key, font.pathForGlyph(glyph));
}

// What QPainterPath::addText(x, baseline, font, text) adds, from the glyphs' kept outlines: the
// text laid out as one line in font, each glyph's outline moved to its place on that baseline, one
// piece a glyph.
void addLine(QList<KtLabel::Glyph>& glyphs, qreal x, qreal baseline, const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return;
    }
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const qreal ascent = line.ascent();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun& run : runs) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphIndexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphIndexes.size() && i < positions.size(); ++i) {
            const QPainterPath& outline = glyphOutline(raw, glyphIndexes[i]);
            if (outline.isEmpty())
                continue;
            KtLabel::Glyph placed;
            placed.outline = outline.translated(x + positions[i].x(), baseline + (positions[i].y() - ascent));
            const QRectF bounds = placed.outline.controlPointRect();
            placed.left = bounds.left();
            placed.right = bounds.right();
            glyphs.append(placed);
        }
    }
}

// Fills the glyphs in groups that share no column of pixels where the painter puts them, x in the
// item going to x * sx + dx on the device: the rasterizer's work for one filled path grows faster
// than its outline (every cell of a row is sorted in among the row's others), and pixels that only
// one group reaches get the same coverage from that group alone as from the whole text, so the
// picture is the same as one fill's.
void fillInGroups(QPainter* painter, const QList<KtLabel::Glyph>& glyphs, const QBrush& brush, qreal sx, qreal dx)
{
    // A glyph reaches the columns from floor(left) to floor(right) on the device, give or take the
    // rasterizer's rounding to its fixed-point grid.
    constexpr qreal kRounding = 1.0 / 32;
    struct Reach {
        const KtLabel::Glyph* glyph;
        qreal first;
        qreal last;
    };
    QList<Reach> order;
    order.reserve(glyphs.size());
    for (const KtLabel::Glyph& glyph : glyphs) {
        const qreal a = glyph.left * sx + dx;
        const qreal b = glyph.right * sx + dx;
        order.append({ &glyph, std::floor(std::min(a, b) - kRounding), std::floor(std::max(a, b) + kRounding) });
    }
    std::stable_sort(order.begin(), order.end(), [](const Reach& a, const Reach& b) { return a.first < b.first; });
    QPainterPath group;
    qreal lastColumn = 0;
    for (const Reach& reach : order) {
        if (!group.isEmpty() && reach.first > lastColumn) {
            painter->fillPath(group, brush);
            group.clear();
        }
        lastColumn = group.isEmpty() ? reach.last : std::max(lastColumn, reach.last);
        group.addPath(reach.glyph->outline);
    }
    if (!group.isEmpty())
        painter->fillPath(group, brush);
}

} // namespace

KtLabel::KtLabel(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
{
}

void KtLabel::setLabel(const QString& html, qreal width)
{
    if (width != textWidth())
        setTextWidth(width);
    if (m_htmlRevision == document()->revision() && m_html == html)
        return;
    setHtml(html);
    m_html = html;
    m_htmlRevision = document()->revision();
}

void KtLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QList<Glyph>& placed = glyphs();
    const QBrush brush(defaultTextColor(), Qt::SolidPattern);
    painter->setBrush(brush);
    painter->setPen(QPen(brush, 0, Qt::NoPen, Qt::SquareCap, Qt::BevelJoin));
    // Where the item's points land on the device (a picture's pixel ratio included).
    const QTransform& device = painter->deviceTransform();
    if (device.type() <= QTransform::TxScale) {
        fillInGroups(painter, placed, brush, device.m11(), device.dx());
        return;
    }
    // Turned or sheared, the columns a glyph reaches are not its own: the whole text in one fill.
    QPainterPath path;
    for (const Glyph& glyph : placed)
        path.addPath(glyph.outline);
    painter->fillPath(path, brush);
}

const QList<KtLabel::Glyph>& KtLabel::glyphs()
{
    QTextDocument* doc = document();
    const QFont f = font();
    const QString text = toPlainText();
    if (m_pathRevision == doc->revision() && m_pathWidth == doc->textWidth() && m_pathFont == f
        && m_pathText == text)
        return m_glyphs;
    m_pathRevision = doc->revision();
    m_pathWidth = doc->textWidth();
    m_pathFont = f;
    m_pathText = text;
    const int ascent = QFontMetrics(f).ascent();
    QList<Glyph> placed;
    int lines = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        lines += block.layout() ? block.layout()->lineCount() : 0;
    if (lines <= 1) {
        addLine(placed, 0, ascent, f, text);
    } else {
        // A text of several lines (a "<br>" in a slice label) paints each line where the document
        // lays it out, so it fills the rectangle it was measured by.
        const qreal margin = doc->documentMargin();
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            QTextLayout* layout = block.layout();
            if (!layout)
                continue;
            const QPointF origin = doc->documentLayout()->blockBoundingRect(block).topLeft();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                QString part = block.text().mid(line.textStart(), line.textLength());
                part.remove(QChar::LineSeparator);
                const qreal x = origin.x() + line.cursorToX(line.textStart()) - margin;
                const qreal y = origin.y() + line.y() + ascent - margin;
                addLine(placed, x, y, f, part);
            }
        }
    }
    m_glyphs = placed;
    return m_glyphs;
}
