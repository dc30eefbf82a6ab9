/*
 * Shows the start-up picture with one tagline and draws that text itself, inside a rectangle set
 * beforehand. showStartupSplash prepares picture, font and rectangle, picks the line, and paints
 * once before it hands the splash to the caller. The message, flags and colour are kept in the
 * object because drawContents reads them at each repaint.
 */
#include "application/KtSplashScreen.h"

#include "services/KtSettings.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <ctime>

KtSplashScreen::KtSplashScreen(const QPixmap &picture)
    : QSplashScreen(QPixmap())
{
    setPixmap(picture);
}

KtSplashScreen::~KtSplashScreen() = default;

// Only stores the values without repainting, so call it before showStatusMessage.
void KtSplashScreen::setMessageRect(const QRect &rect, int flags)
{
    rect_ = rect;
    flags_ = flags;
}

// The fields are set before showMessage, because that call repaints at once and drawContents must
// already find the new text.
void KtSplashScreen::showStatusMessage(const QString &message, const QColor &color)
{
    message_ = message;
    color_ = color;
    showMessage(message_, flags_, color_);
}

void KtSplashScreen::drawContents(QPainter *painter)
{
    painter->setPen(color_);
    painter->drawText(rect_, flags_, message_);
}

QStringList KtSplashScreen::taglines()
{
    // The first line is the fixed one outside advanced mode, so the order matters there. The texts
    // are also the translation keys: a reworded line loses its translation until the catalogues
    // follow.
    return {
        QObject::tr("safe by default"),
        QObject::tr("not mining bitcoins"),
        QObject::tr("setting up exchanges"),
        QObject::tr("preloading 1 BTC"),
        QObject::tr("all your crypto are belong to us"),
        QObject::tr("your safekeeping kettara"),
        QObject::tr("never gonna give your keys up"),
        QObject::tr("we are not watching you"),
        QObject::tr("does not contain mercury"),
        QObject::tr("brace yourselves"),
        QObject::tr("i'm in it for the technology"),
        QObject::tr("get your lambo ready"),
        QObject::tr("vroom vroom"),
        QObject::tr("getting funds ready for what's next"),
        QObject::tr("downloading the entire blockchain"),
        QObject::tr("please hodl on"),
        QObject::tr("it is I, Kettara!"),
        QObject::tr("contains Halvern"),
        QObject::tr("by the power of blockchain!"),
        QObject::tr("preparing a cunning plan..."),
        QObject::tr("it's pronounced 'Kettara'"),
        QObject::tr("free your crypto"),
        QObject::tr("trying SCE to AUX"),
        QObject::tr("grand central station"),
        QObject::tr("creating 2000 wallets..."),
        QObject::tr("please insert floppy disk #5 to continue"),
        QObject::tr("counting satoshis twice"),
        QObject::tr("please wait rewinding tape"),
    };
}

std::unique_ptr<KtSplashScreen> KtSplashScreen::showStartupSplash(KtSettings *settings)
{
    const QStringList lines = taglines();
    const int fontId = QFontDatabase::addApplicationFont(QStringLiteral(":/Fonts/Common/Fonts/Montserrat-Medium.ttf"));
    // A font that fails to load gives -1 and no families; the text then uses the default family,
    // still 17 pixels high.
    const QStringList families = fontId < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(fontId);
    QFont font;
    if (!families.isEmpty())
        font.setFamily(families.first());
    font.setPixelSize(17);
    const bool advanced = settings && settings->readSetting(QStringLiteral("AppSettings.AdvancedMode")).toBool();

    // Read as an image, not a pixmap: a pixmap read from a file stays in the process's pixmap cache,
    // and the splash keeps only the picture at half its width.
    const QImage picture(QStringLiteral(":/splash/Images/plsholdon.png"));
    // The height follows the width, so a 900 by 400 picture becomes 450 by 200. An unreadable
    // picture gives an empty pixmap.
    auto splash = std::make_unique<KtSplashScreen>(picture.isNull()
            ? QPixmap()
            : QPixmap::fromImage(picture.scaledToWidth(int(picture.width() * 0.5), Qt::FastTransformation)));
    // The rectangle is in pixels of the halved picture, spanning 46 to 413 across and 97 to 137
    // down; a picture of another size needs new numbers.
    splash->setMessageRect(QRect(46, 97, 367, 40), Qt::AlignHCenter | Qt::TextWordWrap);
    splash->setFont(font);

    std::srand(unsigned(std::time(nullptr)));
    // The remainder stays within the list whatever its length: with 28 lines, 57 picks index 1.
    // Null settings count as not advanced.
    const int index = advanced ? std::rand() % int(lines.size()) : 0;
    splash->showStatusMessage(lines.at(index), QColor(255, 255, 255, 255));
    splash->show();
    // Lets the window system's pending events through, so the splash can appear before the caller
    // goes on with start-up work.
    QCoreApplication::processEvents();
    return splash;
}
