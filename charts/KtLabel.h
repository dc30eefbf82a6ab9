#pragma once
// The text item of the chart's labels: rich text for measuring and layout, painted as a filled path
// of its plain text in the default text colour, without an outline.

#include <QFont>
#include <QGraphicsTextItem>
#include <QPainterPath>

class KtLabel : public QGraphicsTextItem {
public:
    explicit KtLabel(QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Shows html laid out at width. The document lays its text out again at each call that sets
    // either, even to what it already has: a label that shows them already is left as it is.
    void setLabel(const QString& html, qreal width);

    // One glyph of the painted text: its outline where the text puts it, and its horizontal reach.
    struct Glyph {
        QPainterPath outline;
        qreal left = 0;
        qreal right = 0;
    };

private:
    // The text's glyphs in place, built again only when the text, its font or its layout width
    // changes: turning glyphs into outlines costs more than filling them.
    const QList<Glyph>& glyphs();

    QList<Glyph> m_glyphs;
    QString m_pathText;
    QFont m_pathFont;
    qreal m_pathWidth = 0;
    int m_pathRevision = -1;

    // The html setLabel last gave, and the document's revision just after.
    QString m_html;
    int m_htmlRevision = -1;
};
