// The mail link of a held exchange is made from two texts the exchange service sends: the contact
// address and the exchange's transaction id (the input, split at its first newline). Whatever they
// are, the link is either refused (empty) or a mail link whose only recipient is the address itself
// and whose query is exactly the subject and the body, each holding the id.
#include "OffscreenQml.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <cstdio>
#include <cstdlib>
#include <memory>

void qml_register_types_com_halvern_kettara();

namespace {

const QString kSubject = QStringLiteral("Verification of %1");
const QString kBody = QStringLiteral("Transaction ID: %1 & more? #1 100%");

struct Maker {
    Maker()
    {
        app = offscreenApplication(&qml_register_types_com_halvern_kettara);
        engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(engine.get());
        component.setData(
            "import QtQml\n"
            "import \"qrc:/com/halvern/kettara/gui/Common/transactionRules.js\" as TransactionRules\n"
            "QtObject {\n"
            "    function make(address, id, subject, body) {\n"
            "        return TransactionRules.kycMailLink(address, id, subject, body)\n"
            "    }\n"
            "}\n",
            QUrl(QStringLiteral("qrc:/fuzz/KycMailLinkMaker.qml")));
        maker.reset(component.create());
        if (!maker) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::abort();
        }
    }

    QString make(const QString& address, const QString& id)
    {
        QVariant result;
        if (!QMetaObject::invokeMethod(maker.get(), "make", Q_RETURN_ARG(QVariant, result),
                Q_ARG(QVariant, address), Q_ARG(QVariant, id), Q_ARG(QVariant, kSubject),
                Q_ARG(QVariant, kBody)))
            std::abort();
        return result.toString();
    }

    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> maker;
};

void fail(const char* what, const QString& link)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(link));
    std::abort();
}

QString decoded(const QString& part)
{
    return QUrl::fromPercentEncoding(part.toUtf8());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Maker maker;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype cut = text.indexOf(QLatin1Char('\n'));
    const QString address = cut < 0 ? text : text.left(cut);
    const QString id = cut < 0 ? QString() : text.mid(cut + 1);
    const QString link = maker.make(address, id);
    if (link.isEmpty())
        return 0;
    if (!link.startsWith(QLatin1String("mailto:")))
        fail("not a mail link", link);
    const qsizetype query = link.indexOf(QLatin1Char('?'));
    if (query < 0)
        fail("no query", link);
    const QString recipient = link.mid(7, query - 7);
    if (recipient.contains(QLatin1Char(',')) || recipient.count(QLatin1Char('@')) != 1
        || decoded(recipient) != address)
        fail("recipient is not the address", link);
    const QStringList fields = link.mid(query + 1).split(QLatin1Char('&'));
    if (fields.size() != 2 || !fields.at(0).startsWith(QLatin1String("subject="))
        || !fields.at(1).startsWith(QLatin1String("body=")))
        fail("query is not the subject and body", link);
    QString subject = kSubject;
    QString body = kBody;
    if (decoded(fields.at(0).mid(8)) != subject.replace(QLatin1String("%1"), id)
        || decoded(fields.at(1).mid(5)) != body.replace(QLatin1String("%1"), id))
        fail("subject or body changed", link);
    if (link.contains(QLatin1Char('#')))
        fail("a fragment", link);
    return 0;
}
