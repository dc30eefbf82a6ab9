/*
 * Turns detected bytes into text; without a zero byte the whole array is decoded.
 */
#include "quick/KtQRTextProcessor.h"

KtQRTextProcessor::KtQRTextProcessor(QObject* parent)
    : QRProcessor(parent)
{
}

void KtQRTextProcessor::onCodeDetected(QByteArray data)
{
    const qsizetype end = data.indexOf('\0');
    emit codeProcessed(QString::fromUtf8(end < 0 ? data : data.first(end)));
}
