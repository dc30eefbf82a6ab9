/*
 * Stores the sides in the QMargins base and reports a change with all four values, in the order
 * top, bottom, left, right.
 */
#include "KtMargins.h"

KtMargins::KtMargins(QObject* parent)
    : QObject(parent)
    , QMargins(0, 0, 0, 0)
{
}

void KtMargins::setTop(int top)
{
    if (top < 0 || top == this->top())
        return;
    // The qualified name is needed: a plain setTop would call this setter again instead of storing
    // the value.
    QMargins::setTop(top);
    emit topChanged(this->top(), bottom(), left(), right());
}

void KtMargins::setBottom(int bottom)
{
    if (bottom < 0 || bottom == this->bottom())
        return;
    QMargins::setBottom(bottom);
    emit bottomChanged(top(), this->bottom(), left(), right());
}

void KtMargins::setLeft(int left)
{
    if (left < 0 || left == this->left())
        return;
    QMargins::setLeft(left);
    emit leftChanged(top(), bottom(), this->left(), right());
}

void KtMargins::setRight(int right)
{
    if (right < 0 || right == this->right())
        return;
    QMargins::setRight(right);
    emit rightChanged(top(), bottom(), left(), this->right());
}
