/*
 * Builds, parses and describes Solana transactions held in a container: optional signatures, the
 * message, then tagged sections with token information, mint, destination and signatures.
 * BuildTransaction turns parameters into a solanaMessageS, SerializeMessage writes it out, and
 * ParseMessage reads it back, with ClassifyInstruction deciding whether it is a transfer or
 * something unknown. ParseTransaction, DecodeTransaction and TransactionIdFromData start from
 * ParseMessage and differ in what they report. The writer and the parser must agree on the account
 * order inside an instruction, on the program being its last account, and on the order of the
 * sections. Failure is reported as an empty vector or string, false, 0 or an error code, and
 * exceptions are caught in the methods that build, parse or convert for callers.
 */
#include "currency/CurrencySolana.h"

#include "codec/BinaryCodecs.h"
#include "codec/Ed25519.h"
#include "codec/Sha256.h"
#include "codec/SignedTokenRecord.h"
#include "codec/TextCodecs.h"
#include "currency/ExchangeVerification.h"

#include <tamberlib/AddressTypes.h>
#include <tamberlib/StatusWords.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace tamber {

const std::array<uint8_t, 32> CurrencySolana::kSystemProgram = {};

// TokenkegQfeZyiNwAJbNbGKPFXCWuBvf9Ss623VQ5DA
const std::array<uint8_t, 32> CurrencySolana::kTokenProgram
    = { 0x06, 0xdd, 0xf6, 0xe1, 0xd7, 0x65, 0xa1, 0x93, 0xd9, 0xcb, 0xe1, 0x46, 0xce, 0xeb, 0x79, 0xac, 0x1c,
          0xb4, 0x85, 0xed, 0x5f, 0x5b, 0x37, 0x91, 0x3a, 0x8c, 0xf5, 0x85, 0x7e, 0xff, 0x00, 0xa9 };

// ATokenGPvbdGVxr1b2hvZbsiqW5xWH25efTNsLJA8knL
const std::array<uint8_t, 32> CurrencySolana::kAssociatedTokenProgram
    = { 0x8c, 0x97, 0x25, 0x8f, 0x4e, 0x24, 0x89, 0xf1, 0xbb, 0x3d, 0x10, 0x29, 0x14, 0x8e, 0x0d, 0x83, 0x0b,
          0x5a, 0x13, 0x99, 0xda, 0xff, 0x10, 0x84, 0x04, 0x8e, 0x7b, 0xd8, 0xdb, 0xe9, 0xf8, 0x59 };

namespace {

constexpr size_t kKeyLength = 32;
constexpr size_t kSignatureLength = 64;
constexpr uint32_t kSystemTransfer = 2; // System program instruction number of Transfer
constexpr uint8_t kTokenTransfer = 3; // Token program instruction number of Transfer

std::vector<uint8_t> ToBytes(const std::array<uint8_t, 32>& key)
{
    return { key.begin(), key.end() };
}

bool IsKey(const std::vector<uint8_t>& bytes, const std::array<uint8_t, 32>& key)
{
    return bytes.size() == key.size() && std::equal(key.begin(), key.end(), bytes.begin());
}

uint32_t ReadLe32(const uint8_t* p)
{
    // The bytes are promoted to int before the shift, so the top one is cast to unsigned first: a
    // value of 0x80 or more shifted by 24 would otherwise reach the sign bit.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint64_t ReadLe64(const uint8_t* p)
{
    uint64_t value = 0;
    // Starts at the highest byte, so each round pushes the earlier bytes up by eight bits and p[0]
    // ends up lowest.
    for (int i = 7; i >= 0; --i)
        value = value << 8 | p[i];
    return value;
}

// Writes the low bytes of value, least significant first, and drops the rest: AppendLe(out, 2, 4)
// appends 02 00 00 00. It is the counterpart of ReadLe32 and ReadLe64.
void AppendLe(std::vector<uint8_t>& out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

std::string Base58(const std::vector<uint8_t>& bytes)
{
    return Base58Encode(bytes.data(), bytes.size(), 0);
}

// The 32 bytes of a base58 text, or an empty vector.
std::vector<uint8_t> DecodeKey(const char* text)
{
    std::vector<uint8_t> bytes;
    // Both a text that fails to decode and one of another length give an empty vector, so callers
    // need only test empty() and may then rely on 32 bytes.
    if (text == nullptr || !Base58Decode(text, bytes, 0) || bytes.size() != kKeyLength)
        return {};
    return bytes;
}

std::string UpperHex(const std::vector<uint8_t>& bytes)
{
    return HexEncode(bytes, false);
}

// A bounds-checked reading position over the container. "Inside" means that at least one byte
// remains after the item, which every item of the message but the last must leave.
class ContainerReader {
public:
    // The reader borrows the buffer and does not copy it, so data must outlive the reader. Take
    // and TaggedSection copy bytes out, which lets the parsed message live on without the buffer.
    ContainerReader(const uint8_t* data, uint32_t length)
        : begin_(data)
        , cursor_(data)
        , end_(data + length)
    {
    }

    size_t Remaining() const { return static_cast<size_t>(end_ - cursor_); }
    uint32_t Offset() const { return static_cast<uint32_t>(cursor_ - begin_); }
    const uint8_t* Position() const { return cursor_; }

    // A compact value of at most max. It must be complete: a value cut off by the end fails.
    bool Compact(uint64_t max, uint64_t& value)
    {
        // ReadVarUInt moves cursor_ itself, so there must be a byte to read before the call, and a
        // failed read does not put the cursor back. After a false result the caller has to give up
        // on the data.
        if (cursor_ >= end_)
            return false;
        const uint256_t read = ReadVarUInt(cursor_, end_);
        // The last byte consumed must have its continuation bit clear. If it is set, the data
        // ended in the middle of the value and the number read so far is incomplete.
        if ((cursor_[-1] & 0x80) != 0 || read > uint256_t(max))
            return false;
        value = read.low64();
        return true;
    }
    bool CompactInside(uint64_t max, uint64_t& value) { return Compact(max, value) && Remaining() > 0; }

    bool Byte(uint8_t& value)
    {
        if (cursor_ >= end_)
            return false;
        value = *cursor_++;
        return true;
    }

    // length bytes; with inside set at least one byte must follow them.
    bool Take(uint64_t length, bool inside, std::vector<uint8_t>& out)
    {
        // The length is compared with what remains before any pointer is moved, so a huge length
        // from the data cannot carry cursor_ past end_.
        if (length > Remaining() || (inside && length == Remaining()))
            return false;
        out.assign(cursor_, cursor_ + length);
        cursor_ += length;
        return true;
    }
    // count items of itemLength bytes, each inside the data.
    bool Items(uint64_t count, size_t itemLength, std::vector<std::vector<uint8_t>>& out)
    {
        // Items are appended to out one by one, so on failure those read before the bad one stay
        // there. The one-byte reserve means that even the last item must be followed by more data.
        for (uint64_t i = 0; i < count; ++i) {
            std::vector<uint8_t> item;
            if (!Take(itemLength, true, item))
                return false;
            out.push_back(std::move(item));
        }
        return true;
    }
    bool Skip(uint64_t length, bool inside)
    {
        if (length > Remaining() || (inside && length == Remaining()))
            return false;
        cursor_ += length;
        return true;
    }

    // The body of a section with this tag at the current position; false when the next bytes
    // are another tag (the position is kept). A body that runs past the data fails the read.
    enum class Section { Absent, Read, Broken };
    // A section is a 4-byte tag, a 4-byte body length, both little-endian, and the body. A 3-byte
    // body therefore moves the cursor by 11.
    Section TaggedSection(uint32_t tag, std::vector<uint8_t>& body)
    {
        if (Remaining() < 8 || ReadLe32(cursor_) != tag)
            return Section::Absent;
        const uint32_t length = ReadLe32(cursor_ + 4);
        // The subtraction cannot wrap, because fewer than 8 remaining bytes were already answered
        // with Absent.
        if (length > Remaining() - 8)
            return Section::Broken;
        // A section is written only with a body. An empty one is passed over and sets nothing: read
        // as a field, it would stand for what no rewrite of the record carries (an empty mint in
        // place of the one the account creation names).
        if (length == 0) {
            cursor_ += 8;
            return Section::Absent;
        }
        body.assign(cursor_ + 8, cursor_ + 8 + length);
        cursor_ += 8 + static_cast<size_t>(length);
        return Section::Read;
    }

private:
    // begin_ <= cursor_ <= end_ holds throughout; Remaining and Offset rely on it when they cast
    // pointer differences to unsigned types.
    const uint8_t* begin_;
    const uint8_t* cursor_;
    const uint8_t* end_;
};

// Reads one instruction of the message into instruction.
bool ReadInstruction(ContainerReader& reader, const solanaMessageS& message, solanaInstructionS& instruction)
{
    const bool legacy = message.version < 0;
    const uint64_t keyCount = message.staticKeys.size();
    uint64_t programIndex = 0;
    solanaAccountS program;
    program.role = SAR_ReadOnly;
    if (legacy) {
        // The limit keyCount - 1 makes the index valid for staticKeys. It needs at least one key,
        // since 0 - 1 would wrap to a huge limit; ParseMessage refuses an empty key list before it
        // gets here.
        if (!reader.CompactInside(keyCount - 1, programIndex))
            return false;
        program.key = message.staticKeys[programIndex];
    } else {
        // Indices of a version 0 message may point into the lookup tables: kept unresolved.
        if (!reader.CompactInside(0xFF, programIndex))
            return false;
        program.key = { static_cast<uint8_t>(programIndex) };
    }
    uint64_t accountCount = 0;
    // Each account index takes at least one byte and the data length must still follow, so a count
    // equal to or above the remaining bytes cannot be met. This stops a bad count before the loop
    // starts.
    if (!reader.Compact(0xFF, accountCount) || accountCount >= reader.Remaining())
        return false;
    if (legacy) {
        for (uint64_t i = 0; i < accountCount; ++i) {
            uint64_t index = 0;
            if (!reader.CompactInside(keyCount - 1, index))
                return false;
            // The role is a placeholder and is not worked out from the message header.
            // Classification goes by position, and rewriting a parsed message uses its static
            // keys, so neither needs the real role.
            instruction.accounts.push_back({ message.staticKeys[index], SAR_ReadOnly });
        }
    } else {
        // The whole index list becomes the key of one pseudo account marked SAR_RawIndices. A
        // version 0 instruction thus always has two entries: this list and the one-byte program
        // index.
        solanaAccountS indices;
        indices.role = SAR_RawIndices;
        if (!reader.Take(accountCount, true, indices.key))
            return false;
        instruction.accounts.push_back(std::move(indices));
    }
    instruction.accounts.push_back(std::move(program));
    uint64_t dataLength = 0;
    // The data may end exactly at the end of the buffer, as a legacy message without sections does
    // after its last instruction. If something must follow, the next read fails by itself.
    return reader.Compact(UINT32_MAX, dataLength) && reader.Take(dataLength, false, instruction.data);
}

// The raw address-table lookups of a version 0 message, from their count to their end.
bool ReadLookupTables(ContainerReader& reader, solanaMessageS& message)
{
    // The start is remembered because the tables are only checked for length here and then kept as
    // raw bytes, count included. One table with 1 writable and 2 read-only indices gives 1 + 32 +
    // 1 + 1 + 1 + 2 = 38 bytes.
    const uint8_t* start = reader.Position();
    uint64_t count = 0;
    if (!reader.Compact(UINT32_MAX, count))
        return false;
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t writable = 0;
        uint64_t readonly = 0;
        // Per table: a 32-byte key, then a count with that many writable index bytes, then the
        // same for read-only ones. Only the last run may touch the end of the data; if another
        // table is due, its key fails to fit.
        if (!reader.Skip(kKeyLength, true) || !reader.Compact(0xFF, writable) || !reader.Skip(writable, true)
            || !reader.Compact(0xFF, readonly) || !reader.Skip(readonly, false))
            return false;
    }
    message.lookupTables.assign(start, reader.Position());
    return true;
}

// The message's account keys collected from its instructions: each key once, with the
// strongest role it has anywhere, signers first, then writable, then read-only, keys of one role
// in the order in which they first appear.
bool CollectKeys(const std::vector<solanaInstructionS>& instructions, std::vector<std::vector<uint8_t>>& keys)
{
    std::vector<solanaAccountS> seen;
    for (const auto& instruction : instructions) {
        for (const auto& account : instruction.accounts) {
            // Roles are compared as numbers, a lower one being stronger. One above SAR_ReadOnly
            // does not fit that scale, so no key list can be collected from such instructions.
            if (account.role > SAR_ReadOnly)
                return false;
            auto it = std::find_if(
                seen.begin(), seen.end(), [&](const solanaAccountS& s) { return s.key == account.key; });
            if (it == seen.end())
                seen.push_back(account);
            else
                it->role = std::min(it->role, account.role);
        }
    }
    // The sort must be stable: it keeps the order of first appearance within a role, and the key
    // indices written later depend on the final order.
    std::stable_sort(seen.begin(), seen.end(),
        [](const solanaAccountS& a, const solanaAccountS& b) { return a.role < b.role; });
    keys.clear();
    for (auto& account : seen)
        keys.push_back(std::move(account.key));
    return true;
}

bool AppendKeyIndex(
    std::vector<uint8_t>& out, const std::vector<std::vector<uint8_t>>& keys, const std::vector<uint8_t>& key)
{
    const auto it = std::find(keys.begin(), keys.end(), key);
    // A key can be absent when the caller supplied its own static keys and an instruction uses one
    // that is not among them. That makes the whole serialization fail.
    if (it == keys.end())
        return false;
    AppendVarUInt(out, uint256_t(static_cast<uint64_t>(it - keys.begin())));
    return true;
}

// The reverse of ReadInstruction: takes the program from the end of accounts and writes it first.
// On failure out may already hold part of the instruction, so the caller must discard it.
bool AppendInstruction(std::vector<uint8_t>& out, const solanaMessageS& message,
    const std::vector<std::vector<uint8_t>>& keys, const solanaInstructionS& instruction)
{
    // back() needs at least one entry, and an instruction without even a program cannot be
    // written.
    if (instruction.accounts.empty())
        return false;
    const solanaAccountS& program = instruction.accounts.back();
    if (message.version < 0) {
        if (!AppendKeyIndex(out, keys, program.key))
            return false;
        // The program is stored in accounts but is not counted on the wire: a token transfer with
        // 4 entries is written with a count of 3.
        AppendVarUInt(out, uint256_t(static_cast<uint64_t>(instruction.accounts.size() - 1)));
        for (size_t i = 0; i + 1 < instruction.accounts.size(); ++i) {
            if (!AppendKeyIndex(out, keys, instruction.accounts[i].key))
                return false;
        }
    } else {
        // The raw index list and the program's index, both left unresolved.
        if (instruction.accounts.size() != 2 || program.key.size() != 1)
            return false;
        const std::vector<uint8_t>& indices = instruction.accounts[0].key;
        AppendVarUInt(out, uint256_t(program.key[0]));
        AppendVarUInt(out, uint256_t(static_cast<uint64_t>(indices.size())));
        out.insert(out.end(), indices.begin(), indices.end());
    }
    AppendVarUInt(out, uint256_t(static_cast<uint64_t>(instruction.data.size())));
    out.insert(out.end(), instruction.data.begin(), instruction.data.end());
    return true;
}

// Whether the token record names the mint of the transaction, as raw bytes or as base58 text.
bool NamesMint(const std::vector<uint8_t>& contract, const std::vector<uint8_t>& mint)
{
    // Two empty vectors compare equal here, so the caller must rule out an empty contract first,
    // as DescribeForSigning does.
    if (contract == mint)
        return true;
    const std::string text = Base58(mint);
    return !text.empty() && std::string(contract.begin(), contract.end()) == text;
}

} // namespace

CurrencySolana::CurrencySolana(std::string tickerText)
    : Currency(std::move(tickerText))
{
}

std::string CurrencySolana::ValidatedAddress(const char* address)
{
    return ValidatedByAddressType(address);
}

bool CurrencySolana::IsBitcoinFamily() const
{
    return false;
}

bool CurrencySolana::IsSequenced() const
{
    return true;
}

bool CurrencySolana::IsEdwardsFamily() const
{
    return true;
}

std::vector<uint8_t> CurrencySolana::WalletAddressTypes() const
{
    return { AT_Solana, AT_SolanaToken };
}

std::vector<uint8_t> CurrencySolana::DestinationAddressTypes() const
{
    return { AT_Solana };
}

uint8_t CurrencySolana::AddressType(const char* address)
{
    try {
        const std::vector<uint8_t> key = DecodeKey(address);
        if (key.empty())
            return AT_errType;
        // A key on the curve can belong to a key pair and counts as a wallet. One off the curve
        // has no private key, as is the case for derived accounts, and counts as a token account.
        // Any other result is treated as an error.
        switch (Ed25519IsOnCurve(key.data())) {
        case 1:
            return AT_Solana;
        case 0:
            return AT_SolanaToken;
        default:
            return AT_errType;
        }
    } catch (...) {
        return AT_errType;
    }
}

// Finds the token account of a wallet for one mint by hashing wallet, token program, mint, bump
// byte, associated token program and marker. The order of these inputs is fixed by Solana;
// changing it yields addresses that the network does not use.
std::vector<uint8_t> CurrencySolana::DeriveAssociatedAccount(
    const std::vector<uint8_t>& wallet, const std::vector<uint8_t>& mint)
{
    static constexpr char kMarker[] = "ProgramDerivedAddress";
    // The part that is the same for each bump is hashed once, and the loop continues from a copy
    // of that state.
    Sha256Context seeds;
    Sha256Init(&seeds);
    Sha256Update(&seeds, wallet.data(), wallet.size());
    Sha256Update(&seeds, kTokenProgram.data(), kTokenProgram.size());
    Sha256Update(&seeds, mint.data(), mint.size());
    // The search runs downwards and the first hit wins: if the hash for 255 is a valid curve
    // point, 254 is tried next. Another direction could settle on a different address than the
    // network does.
    for (int bump = 255; bump >= 0; --bump) {
        Sha256Context context = seeds;
        const uint8_t bumpByte = static_cast<uint8_t>(bump);
        Sha256Update(&context, &bumpByte, 1);
        Sha256Update(&context, kAssociatedTokenProgram.data(), kAssociatedTokenProgram.size());
        // The marker is hashed without its terminating null, hence sizeof minus 1.
        Sha256Update(&context, reinterpret_cast<const uint8_t*>(kMarker), sizeof kMarker - 1);
        std::vector<uint8_t> candidate(32);
        Sha256Final(&context, candidate.data());
        Ed25519ExtendedPoint point;
        // A candidate is accepted when it fails to decode as a point or fails the point check,
        // because the account must not be a key that somebody could sign with.
        if (Ed25519DecodePoint(point, candidate.data()) != 0 || Ed25519CheckPoint(point) != 0)
            return candidate;
    }
    return {};
}

// Converts in one direction only, from a wallet to its token account for the mint given as base58
// text in extra. The way back does not exist, since the account is a hash.
std::string CurrencySolana::AddressForType(const std::string& address, uint8_t targetType, const char* extra)
{
    try {
        const uint8_t type = AddressType(address.c_str());
        if (type == AT_errType)
            return {};
        // An address that already has the wanted type is returned as it is and extra is ignored. A
        // token account given as a destination therefore passes through without a look at the
        // mint.
        if (type == targetType)
            return address;
        if (extra == nullptr || *extra == '\0' || targetType != AT_SolanaToken)
            return {};
        const std::vector<uint8_t> wallet = DecodeKey(address.c_str());
        const std::vector<uint8_t> mint = DecodeKey(extra);
        if (mint.empty())
            return {};
        const std::vector<uint8_t> account = DeriveAssociatedAccount(wallet, mint);
        return account.empty() ? std::string() : Base58(account);
    } catch (...) {
        return {};
    }
}

uint32_t CurrencySolana::EstimatedSize(bool signedData, bool createAccount, bool tokenTransfer)
{
    // The parts simply add up: a signed token transfer that also creates the account gives 150 +
    // 30 + 265 + 65 = 510.
    return 150 + (createAccount ? 30 : 0) + (tokenTransfer ? 265 : 0) + (signedData ? 65 : 0);
}

uint32_t CurrencySolana::TransactionSize(const transactionSizeParameters* parameters)
{
    if (parameters == nullptr)
        return 0;
    const auto* solana = &parameters->solana;
    const uint32_t size
        = EstimatedSize(solana->signedData != 0, solana->createAccount != 0, solana->tokenTransfer != 0);
    // The size goes both to the caller's pointer, if there is one, and into the return value.
    if (solana->size != nullptr)
        *solana->size = size;
    return size;
}

// Besides returning the kind, this fills target, amount, mint and createAccount in message, so a
// later instruction overwrites what an earlier one set. IC_Malformed makes ParseMessage refuse the
// whole message, while IC_Other only marks it as unknown.
int CurrencySolana::ClassifyInstruction(const solanaInstructionS& instruction, solanaMessageS& message)
{
    const auto& accounts = instruction.accounts;
    if (accounts.empty())
        return IC_Malformed;
    // With unresolved indices the program is unknown, so instructions of a version 0 message are
    // always IC_Other, even if they are plain transfers.
    const bool unresolved = std::any_of(
        accounts.begin(), accounts.end(), [](const solanaAccountS& a) { return a.role == SAR_RawIndices; });
    if (unresolved)
        return IC_Other;
    const std::vector<uint8_t>& program = accounts.back().key;
    const std::vector<uint8_t>& data = instruction.data;
    if (IsKey(program, kAssociatedTokenProgram)) {
        // Seven entries are the six accounts plus the program, in the order BuildTransaction
        // writes them: payer, new token account, wallet, mint, System program, Token program.
        if (accounts.size() != 7)
            return IC_Other;
        message.createAccount = 1;
        message.transferTarget = accounts[2].key;
        message.mint = accounts[3].key;
        if (!IsKey(accounts[4].key, kSystemProgram) || !IsKey(accounts[5].key, kTokenProgram))
            return IC_Malformed;
        return data.empty() ? IC_CreateAccount : IC_Other;
    }
    if (IsKey(program, kTokenProgram)) {
        // Besides the program there are source, target and owner; the 9 data bytes are the
        // instruction number and an 8-byte amount. Any other Token program instruction is refused
        // outright. None of these accounts is the mint, which has to come from an account creation
        // or the mint section.
        if (accounts.size() != 4 || data.size() != 9 || data[0] != kTokenTransfer)
            return IC_Malformed;
        message.transferTarget = accounts[1].key;
        message.amount = ReadLe64(data.data() + 1);
        return IC_TokenTransfer;
    }
    // Other System program instructions fall through to IC_Other; only a Transfer of the wrong
    // shape is malformed. Its 12 bytes are a 4-byte number and an 8-byte amount: 02 00 00 00 00 CA
    // 9A 3B 00 00 00 00 moves 1,000,000,000 units.
    if (IsKey(program, kSystemProgram) && data.size() >= 4 && ReadLe32(data.data()) == kSystemTransfer) {
        if (accounts.size() != 3 || data.size() != 12)
            return IC_Malformed;
        message.transferTarget = accounts[1].key;
        message.amount = ReadLe64(data.data() + 4);
        return IC_Transfer;
    }
    return IC_Other;
}

// Reads the container strictly front to back, each step relying on the ones before it:
// instructions need the version and the keys, and the sections start where the message ends. On
// false, message may be partly filled and must not be used.
bool CurrencySolana::ParseMessage(
    const uint8_t* data, uint32_t length, solanaMessageS& message, bool isSigned)
{
    message = solanaMessageS();
    message.kind = SF_None;
    if (data == nullptr)
        return false;
    ContainerReader reader(data, length);

    if (isSigned) {
        uint64_t count = 0;
        // Data declared as signed must carry at least one signature; a count of zero is refused.
        if (!reader.Compact(0xFF, count) || count == 0
            || !reader.Items(count, kSignatureLength, message.signatures))
            return false;
    }

    uint8_t first = 0;
    if (!reader.Byte(first) || reader.Remaining() == 0)
        return false;
    uint64_t value = 0;
    // The top bit separates the formats. 0x80 means version 0 and the signature count follows;
    // 0x01 is a legacy message whose first byte already is that count, here one signature. Legacy
    // is kept as version -1.
    if (first >= 0x80) {
        message.version = static_cast<int16_t>(first - 0x80);
        if (!reader.CompactInside(0xFF, value))
            return false;
        message.numRequiredSignatures = static_cast<uint8_t>(value);
    } else {
        message.version = -1;
        message.numRequiredSignatures = first;
    }
    // Only legacy and version 0 layouts are known; 0x81, for example, gives version 1 and stops
    // here.
    if (message.version > 0)
        return false;
    if (!reader.CompactInside(0xFF, value))
        return false;
    message.numReadonlySigned = static_cast<uint8_t>(value);
    if (!reader.CompactInside(0xFF, value))
        return false;
    message.numReadonlyUnsigned = static_cast<uint8_t>(value);

    uint64_t keyCount = 0;
    if (!reader.Compact(0xFF, keyCount) || keyCount == 0
        || !reader.Items(keyCount, kKeyLength, message.staticKeys))
        return false;
    if (!reader.Take(kKeyLength, true, message.recentBlockhash))
        return false;

    uint64_t instructionCount = 0;
    if (!reader.CompactInside(0xFF, instructionCount))
        return false;
    for (uint64_t i = 0; i < instructionCount; ++i) {
        solanaInstructionS instruction;
        if (!ReadInstruction(reader, message, instruction))
            return false;
        message.instructions.push_back(std::move(instruction));
        // The instruction is stored first and classified in place, so message already owns it when
        // its fields are filled in.
        const int found = ClassifyInstruction(message.instructions.back(), message);
        if (found == IC_Malformed)
            return false;
        // Once set, SF_CustomInstructions stays, whatever follows. An account creation leaves the
        // kind alone: creation plus token transfer gives SF_TransferToken, creation by itself
        // leaves SF_None.
        if (found == IC_Other) {
            message.kind = SF_CustomInstructions;
        } else if (found == IC_Transfer || found == IC_TokenTransfer) {
            // One transfer is shown as the transaction's output; a second one would be hidden
            // behind it, so such a message counts as unknown instructions.
            if (message.kind == SF_Transfer || message.kind == SF_TransferToken)
                message.kind = SF_CustomInstructions;
            else if (message.kind != SF_CustomInstructions)
                message.kind = found == IC_Transfer ? SF_Transfer : SF_TransferToken;
        }
    }

    if (message.version == 0 && !ReadLookupTables(reader, message))
        return false;
    // Marks the end of the message proper, with any leading signatures counted in but none of the
    // tagged sections. ParseTransaction returns it for signed data.
    message.messageEnd = reader.Offset();

    // The sections are optional but must come in this order, the one SerializeMessage and
    // BuildTransaction write. One out of order is not recognised and remains unread. A mint
    // section replaces the mint taken from an account creation. The null entry in bodies marks the
    // signature list, which needs its own decoding.
    const uint32_t tags[] = { kTokenInfoTag, kMintTag, kDestinationTag, kSignatureListTag };
    std::vector<uint8_t>* bodies[] = { &message.tokenInfo, &message.mint, &message.destination, nullptr };
    for (size_t i = 0; i < 4; ++i) {
        std::vector<uint8_t> body;
        const auto section = reader.TaggedSection(tags[i], body);
        if (section == ContainerReader::Section::Broken)
            return false;
        if (section == ContainerReader::Section::Absent)
            continue;
        if (bodies[i] != nullptr) {
            *bodies[i] = std::move(body);
        } else {
            // Signatures supplied by an application: like those in front of a message, at most 255
            // of 64 bytes each.
            CompactSizeList list = ReadCompactSizeList(body.data(), body.data() + body.size());
            const bool wellFormed = list.size() <= 0xFF
                && std::all_of(list.begin(), list.end(),
                    [](const std::vector<uint8_t>& s) { return s.size() == kSignatureLength; });
            if (!wellFormed)
                return false;
            // An empty list leaves the signatures read in front of the message in place.
            if (!list.empty())
                message.signatures = std::move(list);
        }
    }
    // Bytes after the last recognised section, such as the zero padding of an unsigned container,
    // are not counted and cause no error.
    message.totalLength = reader.Offset();
    return true;
}

// Writes what ParseMessage reads, except for the signature list section, which BuildTransaction
// appends afterwards. An empty result means that the message could not be written.
std::vector<uint8_t> CurrencySolana::SerializeMessage(const solanaMessageS& message)
{
    try {
        std::vector<uint8_t> out;
        out.reserve(EstimatedSize(
            !message.signatures.empty(), message.createAccount != 0, message.kind == SF_TransferToken));
        if (!message.signatures.empty()) {
            AppendVarUInt(out, uint256_t(static_cast<uint64_t>(message.signatures.size())));
            for (const auto& signature : message.signatures)
                out.insert(out.end(), signature.begin(), signature.end());
        }
        // Only version 0 gets a prefix byte; a legacy message begins directly with its signature
        // count.
        if (message.version == 0)
            out.push_back(0x80);
        else if (message.version != -1)
            return {};
        // These three counts are written as they stand in message. CollectKeys does not adjust
        // them, so they must already match the order of the keys.
        AppendVarUInt(out, uint256_t(message.numRequiredSignatures));
        AppendVarUInt(out, uint256_t(message.numReadonlySigned));
        AppendVarUInt(out, uint256_t(message.numReadonlyUnsigned));

        // Given static keys are used unchanged, which preserves the indices of a parsed message.
        // Keys are collected from the instructions only when there are none.
        std::vector<std::vector<uint8_t>> keys = message.staticKeys;
        if (keys.empty() && !CollectKeys(message.instructions, keys))
            return {};
        AppendVarUInt(out, uint256_t(static_cast<uint64_t>(keys.size())));
        for (const auto& key : keys)
            out.insert(out.end(), key.begin(), key.end());
        out.insert(out.end(), message.recentBlockhash.begin(), message.recentBlockhash.end());

        AppendVarUInt(out, uint256_t(static_cast<uint64_t>(message.instructions.size())));
        for (const auto& instruction : message.instructions) {
            if (!AppendInstruction(out, message, keys, instruction))
                return {};
        }
        // The raw bytes include their own table count, so nothing is written in front of them.
        if (message.version == 0)
            out.insert(out.end(), message.lookupTables.begin(), message.lookupTables.end());

        // ParseMessage looks for the sections in exactly this order; swapping two of them would
        // leave one unread.
        AppendTaggedBlob(message.tokenInfo, out, kTokenInfoTag);
        AppendTaggedBlob(message.mint, out, kMintTag);
        AppendTaggedBlob(message.destination, out, kDestinationTag);
        return out;
    } catch (...) {
        return {};
    }
}

uint16_t CurrencySolana::BuildAccountTransaction(const char* sender, std::vector<uint8_t>& out,
    generateTransactionParameters* parameters, const std::vector<uint8_t>& familyData)
{
    if (parameters == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    // The solana arm, like every arm, starts at the address of the union.
    return BuildTransaction(
        sender, out, *reinterpret_cast<const solanaTransactionParametersS*>(parameters), familyData);
}

uint16_t CurrencySolana::BuildTransaction(const char* sender, std::vector<uint8_t>& out,
    const solanaTransactionParametersS& parameters, const std::vector<uint8_t>& tokenInfo)
{
    try {
        // Only 64 bits of the amount go into a transfer; anything larger cannot be sent.
        if (parameters.amount[1] != 0 || parameters.amount[2] != 0 || parameters.amount[3] != 0)
            return EC_WRONG_PARAMETER_VALUE;
        solanaMessageS message;
        message.kind = parameters.type;
        // The hash and the mint are read as 32 raw bytes each, not as text.
        message.recentBlockhash.assign(parameters.refBlockHash, parameters.refBlockHash + 32);
        message.amount = parameters.amount[0];
        message.tokenInfo = tokenInfo;
        message.mint.assign(parameters.currencyAddress, parameters.currencyAddress + 32);

        std::vector<uint8_t> from;
        if (sender == nullptr || !Base58Decode(sender, from, 0))
            return EC_WRONG_PARAMETER_VALUE;

        std::vector<uint8_t> fromAccount;
        std::vector<uint8_t> toAccount;
        // The destination field may be filled to its last byte without a terminator, so its length
        // is limited to the size of the field.
        const std::string destinationText(
            parameters.destination, strnlen(parameters.destination, sizeof parameters.destination));
        // Custom instructions bring their own accounts, so neither the destination nor the length
        // of the sender key is checked for them.
        if (message.kind != SF_CustomInstructions) {
            message.destination = DecodeKey(destinationText.c_str());
            if (from.size() != kKeyLength || message.destination.empty())
                return EC_WRONG_PARAMETER_VALUE;
            const std::string mintText = Base58(message.mint);
            // Both token accounts are derived before the kind is looked at, because an account
            // creation may accompany either kind of transfer and needs toAccount. A destination
            // that is a token account already becomes toAccount unchanged.
            fromAccount = DecodeKey(AddressForType(sender, AT_SolanaToken, mintText.c_str()).c_str());
            toAccount = DecodeKey(AddressForType(destinationText, AT_SolanaToken, mintText.c_str()).c_str());
            if (fromAccount.empty() || toAccount.empty())
                return EC_WRONG_PARAMETER_VALUE;
        }

        message.createAccount = parameters.createAccount != 0 ? 1 : 0;
        if (message.createAccount != 0) {
            // The new account is derived from a wallet, so the destination has to be one; a token
            // account cannot own the account created here.
            if (message.kind == SF_CustomInstructions || AddressType(destinationText.c_str()) != AT_Solana)
                return EC_WRONG_PARAMETER_VALUE;
            // Pushed ahead of the transfer, because instructions run in order and the account must
            // exist before tokens arrive. ClassifyInstruction reads wallet, mint and the two
            // programs back by their positions in this list.
            message.instructions.push_back(
                { { { from, SAR_WritableSigner }, { toAccount, SAR_Writable },
                      { message.destination, SAR_ReadOnly }, { message.mint, SAR_ReadOnly },
                      { ToBytes(kSystemProgram), SAR_ReadOnly }, { ToBytes(kTokenProgram), SAR_ReadOnly },
                      { ToBytes(kAssociatedTokenProgram), SAR_ReadOnly } },
                    {} });
        }

        switch (message.kind) {
        case SF_Transfer: {
            solanaInstructionS transfer{ { { from, SAR_WritableSigner },
                                             { message.destination, SAR_Writable },
                                             { ToBytes(kSystemProgram), SAR_ReadOnly } },
                {} };
            // The System program takes its instruction number as 4 bytes, whereas the Token
            // program below takes a single byte.
            AppendLe(transfer.data, kSystemTransfer, 4);
            AppendLe(transfer.data, message.amount, 8);
            message.instructions.push_back(std::move(transfer));
            break;
        }
        case SF_TransferToken: {
            solanaInstructionS transfer{ { { fromAccount, SAR_Writable }, { toAccount, SAR_Writable },
                                             { from, SAR_WritableSigner },
                                             { ToBytes(kTokenProgram), SAR_ReadOnly } },
                { kTokenTransfer } };
            AppendLe(transfer.data, message.amount, 8);
            message.instructions.push_back(std::move(transfer));
            break;
        }
        case SF_CustomInstructions:
            // Replacing the list loses nothing, since createAccount was refused for this kind
            // above. A null pointer leaves the message without instructions.
            if (parameters.instructions != nullptr)
                message.instructions = *parameters.instructions;
            break;
        default:
            return EC_WRONG_PARAMETER_VALUE;
        }

        // The header counts describe how the key list is divided into signers and read-only keys,
        // so they are taken over only together with the caller's keys.
        if (parameters.staticKeys != nullptr && !parameters.staticKeys->empty()) {
            message.staticKeys = *parameters.staticKeys;
            message.numRequiredSignatures = parameters.numRequiredSignatures;
            message.numReadonlySigned = parameters.numReadonlySigned;
            message.numReadonlyUnsigned = parameters.numReadonlyUnsigned;
        }
        // Version 0 makes AppendInstruction demand instructions of two raw entries. The transfers
        // built above have 3 or 4, so combining them with lookup tables ends in
        // EC_WRONG_PARAMETER_VALUE.
        if (parameters.lookupTables != nullptr && !parameters.lookupTables->empty()) {
            message.lookupTables = *parameters.lookupTables;
            message.version = 0;
        }

        std::vector<uint8_t> container = SerializeMessage(message);
        if (container.empty())
            return EC_WRONG_PARAMETER_VALUE;
        // Appended last because ParseMessage looks for this section after the other three. On
        // reading, a list that is not empty takes the place of signatures in front of the message.
        if (parameters.signatures != nullptr && !parameters.signatures->empty()) {
            std::vector<std::string> pieces;
            for (const auto& signature : *parameters.signatures)
                pieces.emplace_back(signature.begin(), signature.end());
            AppendTaggedBlob(WriteCompactSizeList(pieces, false), container, kSignatureListTag);
        }
        // ParseTransaction adds the same kUnsignedPadding to the length it returns for unsigned
        // data, so the two must change together.
        container.resize(container.size() + kUnsignedPadding, 0);
        // out is touched only here, so a failed build leaves the caller's vector as it was.
        out = std::move(container);
        return EC_NO_ERROR;
    } catch (...) {
        return EC_WRONG_PARAMETER_VALUE;
    }
}

uint16_t CurrencySolana::TransactionIdFromData(
    const uint8_t* data, uint32_t length, char* out, uint32_t* capacity)
{
    try {
        if (capacity == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        solanaMessageS message;
        if (!ParseMessage(data, length, message, true) || message.signatures.empty())
            return EC_WRONG_CHECKSUM;
        // Solana identifies a transaction by its first signature, written in base58.
        const std::string id = Base58(message.signatures.front());
        const uint32_t needed = static_cast<uint32_t>(id.size() + 1);
        // capacity is read before it is overwritten with the needed size, terminator included; an
        // id of 88 characters needs 89. Calling with a capacity of 0 thus gives EC_WRONG_LENGTH
        // and the size to allocate, even if out is null.
        const uint32_t given = *capacity;
        *capacity = needed;
        if (given < needed)
            return EC_WRONG_LENGTH;
        if (out == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        std::memcpy(out, id.c_str(), needed);
        return EC_NO_ERROR;
    } catch (const std::bad_alloc&) {
        return EC_INSUFFICIENT_MEMORY;
    } catch (...) {
        return EC_WRONG_CHECKSUM;
    }
}

// Turns a parsed message into what is shown before signing. False means that the message must not
// be presented at all, while remarks and notices go along with an accepted one.
bool CurrencySolana::DescribeForSigning(
    const solanaMessageS& message, parsedTransactionS& parsed, uint64_t multiplier, const char* ticker)
{
    // Token information counts only when it verifies, names a mint and a symbol, and the mint
    // is the one this transaction moves.
    signedTokenInfoS token;
    const bool known = ParseSignedTokenInfo(message.tokenInfo, token) && !token.contract.empty()
        && !token.ticker.empty() && NamesMint(token.contract, message.mint);

    parsed.notices.clear();
    parsed.warnings.clear();
    if (known) {
        // 10^19 is the largest power of ten of 64 bits; more decimals never match a multiplier.
        uint64_t scale = 1;
        // Six decimals give a scale of 1,000,000, to be matched by the caller's multiplier. The
        // loop stops at 19 so that scale cannot overflow.
        for (uint32_t i = 0; i < token.decimals && i < 19; ++i)
            scale *= 10;
        if (token.decimals > 19 || scale != multiplier)
            parsed.remarks.emplace_back(
                "Decimals setting for this custom token differs from the blockchain.");
    }

    const std::string mintText = Base58(message.mint);
    const std::string destinationText = Base58(message.destination);
    // The token account that the shown destination has for this mint. It is empty if either is
    // missing or invalid, which only a token transfer cannot do without.
    const std::string associated = AddressForType(destinationText, AT_SolanaToken, mintText.c_str());
    if (message.kind == SF_TransferToken && associated.empty())
        return false;

    const bool nativeCoin = message.mint.size() == 32
        && std::all_of(message.mint.begin(), message.mint.end(), [](uint8_t b) { return b == 0; });
    // The raw mint is shown only when no verified token information names it and it is not the
    // all-zero mint that counts as the native coin.
    if (!message.mint.empty() && !nativeCoin && !known)
        parsed.details.push_back("Token Address: " + mintText);
    if (message.createAccount != 0)
        parsed.notices.push_back("Generate token account for:\n" + destinationText);

    transactionIoS output;
    switch (message.kind) {
    case SF_Transfer:
        // A plain transfer shows the target from the instruction itself, not the destination
        // section.
        output.address = Base58(message.transferTarget);
        output.amount = uint256_t(message.amount);
        output.detail = Ticker();
        output.addressType = AT_Solana;
        parsed.outputs.push_back(std::move(output));
        break;
    case SF_TransferToken:
        // The user sees the wallet, but the instruction names a token account. The transfer is
        // accepted only if that account is the one derived from the wallet and the mint; otherwise
        // the address shown would not be the one receiving.
        if (Base58(message.transferTarget) != associated)
            return false;
        output.address = destinationText;
        output.amount = uint256_t(message.amount);
        // A verified symbol takes precedence over the ticker passed by the caller; without either
        // the detail stays unset.
        if (known)
            output.detail.assign(token.ticker.begin(), token.ticker.end());
        else if (ticker != nullptr)
            output.detail = ticker;
        output.addressType = AT_SolanaToken;
        parsed.outputs.push_back(std::move(output));
        break;
    case SF_CustomInstructions:
        parsed.notices.emplace_back("Contains unknown instructions");
        break;
    // Reached, for example, by a message that only creates a token account: it is accepted with
    // its notice and no output.
    case SF_None:
        break;
    default:
        return false;
    }
    parsed.fee = 0;
    parsed.feeUnitPrice = 1;
    parsed.parsed = 1;
    parsed.tickerText = Ticker();
    return true;
}

uint32_t CurrencySolana::ParseTransaction(const uint8_t* data, uint32_t length, parsedTransactionS* parsed,
    bool isSigned, const exchangeSigInfoS* exchange, const uint256_t& multiplier, const char* ticker)
{
    // The failure state is set first, so each early return below leaves parsed marked as not
    // parsed with a fee of -1.
    if (parsed != nullptr) {
        parsed->parsed = 0;
        parsed->fee = -1;
    }
    try {
        solanaMessageS message;
        if (!ParseMessage(data, length, message, isSigned))
            return 0;
        parsedTransactionS result;
        // The work goes into a local result, which reaches the caller only after the exchange
        // checks have passed too. With parsed null, the checks still decide the return value.
        if (!DescribeForSigning(message, result, multiplier.low64(), ticker))
            return 0;
        std::vector<std::string> exchangeTexts;
        if (!VerifyExchangeInfo(exchange, multiplier, &exchangeTexts)
            || !CheckExchangeOutput(result.outputs, exchangeTexts))
            return 0;
        result.size = message.totalLength;
        if (parsed != nullptr)
            *parsed = std::move(result);
        // 0 stands for refusal. Signed data yields the length up to the end of the message,
        // without sections; unsigned data yields the length with sections and padding, while
        // result.size leaves the padding out.
        return isSigned ? message.messageEnd : message.totalLength + kUnsignedPadding;
    } catch (...) {
        if (parsed != nullptr) {
            parsed->parsed = 0;
            parsed->fee = -1;
        }
        return 0;
    }
}

// Passes the raw parts of the message on as uppercase hex in the fields of a general transaction
// record, without judging them as DescribeForSigning does. With out null it only tells whether the
// data parses.
bool CurrencySolana::DecodeTransaction(
    const uint8_t* data, uint32_t length, bool isSigned, transactionDataS* out)
{
    try {
        solanaMessageS message;
        if (!ParseMessage(data, length, message, isSigned))
            return false;
        if (out == nullptr)
            return true;
        // Works on a copy, so new entries are added to those already in out, and a failure leaves
        // out unchanged.
        transactionDataS decoded = *out;
        for (const auto& instruction : message.instructions) {
            std::vector<std::string> keys;
            for (const auto& account : instruction.accounts)
                keys.push_back(UpperHex(account.key));
            transactionIoS entry;
            // One output per instruction, its account keys joined by commas with the program last.
            // For version 0 these are the raw index list and the program index.
            entry.address = JoinStrings(keys, ",", false);
            entry.note = UpperHex(instruction.data);
            entry.addressType = AT_errType;
            decoded.outputs.push_back(std::move(entry));
        }
        std::vector<std::string> texts;
        for (const auto& signature : message.signatures)
            texts.push_back(UpperHex(signature));
        // Holds the signatures joined by commas, not a hash; it is built from an empty list for
        // unsigned data without a signature section.
        decoded.hash = JoinStrings(texts, ",", false);
        texts.clear();
        for (const auto& key : message.staticKeys)
            texts.push_back(UpperHex(key));
        transactionIoS keys;
        keys.address = JoinStrings(texts, ",", false);
        keys.addressType = AT_errType;
        decoded.inputs.push_back(std::move(keys));
        // A parsed version 0 message has at least the table count byte here, so this second input
        // also tells a reader of the record which version it is.
        if (!message.lookupTables.empty()) {
            transactionIoS lookups;
            lookups.address = "v0";
            lookups.note = UpperHex(message.lookupTables);
            lookups.addressType = AT_errType;
            decoded.inputs.push_back(std::move(lookups));
        }
        decoded.extraText = UpperHex(message.recentBlockhash);
        // The three header counts travel in fields named for other things; whoever reads the
        // record must use the same assignment.
        decoded.feeUnits = message.numRequiredSignatures;
        decoded.feeUnitPrice = message.numReadonlySigned;
        decoded.confirmations = message.numReadonlyUnsigned;
        *out = std::move(decoded);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace tamber
