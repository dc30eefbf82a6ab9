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
// text laid out as one line in font, each glyph's outline moved to its place on that baseline.
void addLine(QPainterPath& path, qreal x, qreal baseline, const QFont& font, const QString& text)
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
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QPainterPath& outline = glyphOutline(raw, glyphs[i]);
            if (outline.isEmpty())
                continue;
            path.addPath(outline.translated(x + positions[i].x(), baseline + (positions[i].y() - ascent)));
        }
    }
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
    const QPainterPath& path = textPath();
    const QBrush brush(defaultTextColor(), Qt::SolidPattern);
    painter->setBrush(brush);
    painter->setPen(QPen(brush, 0, Qt::NoPen, Qt::SquareCap, Qt::BevelJoin));
    painter->fillPath(path, brush);
}

const QPainterPath& KtLabel::textPath()
{
    QTextDocument* doc = document();
    const QFont f = font();
    const QString text = toPlainText();
    if (m_pathRevision == doc->revision() && m_pathWidth == doc->textWidth() && m_pathFont == f
        && m_pathText == text)
        return m_path;
    m_pathRevision = doc->revision();
    m_pathWidth = doc->textWidth();
    m_pathFont = f;
    m_pathText = text;
    const int ascent = QFontMetrics(f).ascent();
    QPainterPath path;
    int lines = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        lines += block.layout() ? block.layout()->lineCount() : 0;
    if (lines <= 1) {
        addLine(path, 0, ascent, f, text);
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
                addLine(path, x, y, f, part);
            }
        }
    }
    m_path = path;
    return m_path;
}
