/*
 * Stores each axis without taking ownership and emits only after the store, so a directly
 * connected slot that reads the property gets the new axis.
 */
#include "KtAxes.h"

#include "KtAxis.h"

KtAxes::KtAxes(QObject* parent)
    : QObject(parent)
{
}

void KtAxes::setAxisX(KtAxis* axis)
{
    m_axisX = axis;
    emit axisXChanged(axis);
}

void KtAxes::setAxisY(KtAxis* axis)
{
    m_axisY = axis;
    emit axisYChanged(axis);
}

void KtAxes::setAxisXTop(KtAxis* axis)
{
    m_axisXTop = axis;
    emit axisXTopChanged(axis);
}

void KtAxes::setAxisYRight(KtAxis* axis)
{
    m_axisYRight = axis;
    emit axisYRightChanged(axis);
}
