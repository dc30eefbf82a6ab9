#include "KtLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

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
        path.addText(0, ascent, f, text);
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
                path.addText(x, y, f, part);
            }
        }
    }
    m_path = path;
    return m_path;
}
