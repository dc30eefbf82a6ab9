#pragma once
// The start-up picture: the wordmark with a one-line tagline drawn inside a fixed rectangle of
// the picture (not over the whole picture, as the base class would).

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QSplashScreen>
#include <QString>
#include <QStringList>

#include <memory>

class KtSettings;

class KtSplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    explicit KtSplashScreen(const QPixmap &picture);
    ~KtSplashScreen() override;

    void setMessageRect(const QRect &rect, int flags);
    void showStatusMessage(const QString &message, const QColor &color);

    QString statusMessage() const { return message_; }
    QRect messageRect() const { return rect_; }

    // The 28 taglines, translated in the context "QObject".
    static QStringList taglines();
    // Builds, shows and paints the start-up splash (the tagline 0 unless advanced mode is on).
    static std::unique_ptr<KtSplashScreen> showStartupSplash(KtSettings *settings);

protected:
    void drawContents(QPainter *painter) override;

private:
    QString message_;
    int flags_ = Qt::AlignLeft;
    QColor color_ = Qt::black;
    QRect rect_;
};
