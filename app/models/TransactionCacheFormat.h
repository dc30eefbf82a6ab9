#pragma once
// The stored form of the per-device transaction cache: one text per transaction id, fields joined
// by ";;", numbers in decimal. F0 the currency's full type text, F1 the description and the tag
// (joined by "~~"), F2 the time, F3 from, F4 to, F5 amount, F6 fee, F7 fee price, F8 memo, F9 type
// "_" status (and "_1" for a send that another transaction of its nonce replaced), then a part of the chain family (Bitcoin-family inputs, EOS stakes, Cardano staking,
// Polkadot nonce, call and tip, Solana instruction and block hash, Crypto.org sequence, EVM nonce,
// chain, call and contract).
//
// Every text is written escaped as a settings-key part with "~", "_" and "|" escaped too, so that
// no text can reach a separator; texts without ";~_|\./\"" are written as they are. The reader
// takes the settings store as outside input: it splits only at separators outside an escape and
// unescapes each text once; a number that does not fit its field exactly (a sign only where the
// field is signed, no overflow, digits only) reads 0; an enumeration value the program does not
// know takes the field's default; fields missing at the end take their defaults.

#include "models/TransactionRecords.h"

#include <QString>
#include <QStringList>

#include <functional>

// The escape of a stored text and its inverse (one left-to-right pass).
QString escapeCacheText(const QString &text);
QString unescapeCacheText(const QString &text);
// The parts of text split at every sep that is outside an escape; empty parts kept.
QStringList splitOutsideEscapes(const QString &text, const QString &sep);

// The currency lookups the reader needs: the full type text of a wallet-type number (the older F0
// form) and the wallet type of a parsed full type (the parsed type when no currency knows it).
struct CacheTypeLookup {
    std::function<QString(quint32)> fullTypeOfNumber;
    std::function<quint32(const KtInfo::walletTypeWithAddressS &)> typeOfFullType;
};

// The stored text of a record; empty when its full type text names no type.
QString transactionCacheValue(const StoredTransaction &record);

// The record of a stored text and the wallet type it belongs to.
StoredTransaction transactionFromCacheValue(const QString &value, const CacheTypeLookup &lookup, quint32 *walletType = nullptr);
