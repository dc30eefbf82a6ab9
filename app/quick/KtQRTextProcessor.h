#pragma once
// Reports every scanned code as a text: its bytes up to the first zero byte, read as UTF-8.

#include "quick/QRProcessor.h"

#include <QString>

class KtQRTextProcessor : public QRProcessor {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KtQRTextProcessor(QObject* parent = nullptr);

public slots:
    void onCodeDetected(QByteArray data) override;

signals:
    void codeProcessed(QString code);
};
