#pragma once
// The device-data document: one compact JSON object (UTF-8, members in key order) with the
// sections a request names, carried in data parts of kind 2 for the mobile application's QR codes
// or in a settings file of one part.
//
//   "customNetworks"    flag 0x2   the custom EVM networks' export object
//   "customTokens"      flag 0x4   the custom tokens' export object
//   "enabledCurrencies" flag 0x10  which currencies are shown
//   "id"                flag 0x1   the device's identifier
//   "idEncoding"        flag 0x1   "base58" when "id" is the identifier's Base58 text
//   "preferences"       flag 0x8   the plain settings' export object
//   "userData"          flag 0x1   the device's user data, as UTF-8 text
//   "walletData"        flag 0x1   one object per wallet: "type", "addresses", "userData",
//                                  "extraData" (texts from UTF-8) and "status"
//
// The identifier is bytes that are rarely UTF-8: it is written as text only when its bytes are
// exactly the UTF-8 of that text, else as the Base58 text of the bytes (the device's own text form
// of it) with "idEncoding".

#include "types/KtInfo.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// One wallet of the device, as its public details list it.
struct deviceDataWalletS {
    quint32 type = 0;
    QString address;
    QByteArray userData;
    QByteArray extraData; // the text of a JSON object of text values
    quint16 status = 0; // bit 0 hidden, bit 1 secure, bit 2 backed up
};

// What a document is built from, taken on the GUI thread before the document is built elsewhere.
struct deviceDataSourcesS {
    QByteArray id; // empty: no current device with an identity
    QByteArray userData;
    QList<deviceDataWalletS> wallets;
    QJsonObject customNetworks;
    QJsonObject customTokens;
    QJsonObject enabledCurrencies;
    QJsonObject preferences;
};

namespace device_data {

// The document of the sections of mask; empty bytes for an object without members (nothing
// asked, or the wallet section asked while no identity is known, which leaves out everything).
QByteArray buildDocument(const deviceDataSourcesS &sources, quint32 mask);

// "id" (and "idEncoding" when needed) for identifier bytes.
void writeId(QJsonObject &document, const QByteArray &id);
// The identifier bytes of a document's "id"; false for a text the encoding it names cannot read.
bool readId(const QJsonObject &document, QByteArray *id);

// What an import takes at most, checked before anything is parsed: a settings file of a few
// megabytes, and no single text (a name, a value) longer than a quarter of a megabyte.
inline constexpr qsizetype maxDocumentBytes = 4 * 1024 * 1024;
inline constexpr qsizetype maxTextBytes = 256 * 1024;

enum class Refusal {
    None,
    TooLarge, // more than maxDocumentBytes
    TextTooLong, // a JSON text of more than maxTextBytes
    NoDocument, // neither a document nor a data part holding one
};
// Why bytes are refused before parsing (None when they may be read).
Refusal refusalBeforeParsing(const QByteArray &data);
// Why bytes cannot be imported: refusalBeforeParsing, else NoDocument when they hold no document.
Refusal refusalOf(const QByteArray &data);
// The words for the user of a refusal; empty for None.
QString refusalText(Refusal refusal);

// The document in bytes that are its JSON text or one data part of kind 2 holding it; an empty
// object for anything else, and for bytes refused before parsing.
QJsonObject readDocument(const QByteArray &data);
// The sections a document holds (flags of KtInfo::MobileDeviceDataTypeE; 0 for none of them), or
// MDDT_error for bytes that hold no document.
KtInfo::MobileDeviceDataTypeE sectionsOf(const QByteArray &data);

} // namespace device_data
