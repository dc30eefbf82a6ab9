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

void KtLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QFont f = font();
    const int ascent = QFontMetrics(f).ascent();
    QPainterPath path;
    QTextDocument* doc = document();
    int lines = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        lines += block.layout() ? block.layout()->lineCount() : 0;
    if (lines <= 1) {
        path.addText(0, ascent, f, toPlainText());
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
                QString text = block.text().mid(line.textStart(), line.textLength());
                text.remove(QChar::LineSeparator);
                const qreal x = origin.x() + line.cursorToX(line.textStart()) - margin;
                const qreal y = origin.y() + line.y() + ascent - margin;
                path.addText(x, y, f, text);
            }
        }
    }
    const QBrush brush(defaultTextColor(), Qt::SolidPattern);
    painter->setBrush(brush);
    painter->setPen(QPen(brush, 0, Qt::NoPen, Qt::SquareCap, Qt::BevelJoin));
    painter->fillPath(path, brush);
}
