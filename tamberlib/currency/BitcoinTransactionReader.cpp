#include "currency/BitcoinTransactionReader.h"

#include <algorithm>
#include <cstring>

namespace tamber {

namespace {

constexpr uint32_t kPreviousMagic = 0xFEED0001;
constexpr uint32_t kTypesMarker = 0xFEED0002;

void Store(ScriptHead& script, const uint8_t* p, size_t n)
{
    const size_t room = ScriptHead::kStored - script.stored;
    const size_t k = std::min(room, n);
    std::memcpy(script.bytes + script.stored, p, k);
    script.stored += k;
    // Keep the last kTail bytes.
    if (n >= ScriptHead::kTail) {
        std::memcpy(script.tail, p + n - ScriptHead::kTail, ScriptHead::kTail);
        script.tailStored = ScriptHead::kTail;
        return;
    }
    const size_t keep = std::min(script.tailStored, ScriptHead::kTail - n);
    std::memmove(script.tail, script.tail + script.tailStored - keep, keep);
    std::memcpy(script.tail + keep, p, n);
    script.tailStored = keep + n;
}

// The last n bytes of a script whose tail holds at least n.
std::vector<uint8_t> Last(const ScriptHead& s, size_t n)
{
    return std::vector<uint8_t>(s.tail + s.tailStored - n, s.tail + s.tailStored);
}

bool Is(const ScriptHead& s, size_t length, std::initializer_list<uint8_t> head)
{
    if (s.length != length || s.stored < head.size())
        return false;
    return std::equal(head.begin(), head.end(), s.bytes);
}

bool IsPayToKeyHash(const ScriptHead& s)
{
    return Is(s, 25, { 0x76, 0xA9, 0x14 }) && s.bytes[23] == 0x88 && s.bytes[24] == 0xAC;
}

// The type list of the unsigned form may name the CashAddr form of a script; any other
// difference would show the user an address that the script does not pay.
bool TypeFitsScript(uint32_t listed, uint8_t scriptType)
{
    return listed == scriptType || (scriptType == 2 && listed == 8) || (scriptType == 3 && listed == 9);
}

} // namespace

uint8_t OutputScriptType(const ScriptHead& s)
{
    if (Is(s, 34, { 0x00, 0x20 }))
        return 5;
    if (Is(s, 34, { 0x51, 0x20 }))
        return 6;
    if (IsPayToKeyHash(s))
        return 2;
    if (Is(s, 23, { 0xA9, 0x14 }) && s.bytes[22] == 0x87)
        return 3;
    if (Is(s, 22, { 0x00, 0x14 }))
        return 4;
    return 24;
}

uint8_t InputScriptType(const ScriptHead& s)
{
    if (Is(s, 23, { 0x00, 0x00, 0x14 }))
        return 4;
    if (Is(s, 22, { 0x00, 0x14 }))
        return 3;
    if (IsPayToKeyHash(s))
        return 2;
    return 24;
}

uint8_t SignedInputType(const BitcoinInputRecord& in, std::vector<uint8_t>& signer)
{
    signer.clear();
    const ScriptHead& s = in.script;
    // A witness key-hash program pushed as the redeem script.
    if (Is(s, 23, { 0x16, 0x00, 0x14 })) {
        signer.assign(s.bytes + 3, s.bytes + 23);
        return 3;
    }
    // An empty script with a signature and a compressed key as witness.
    if (s.length == 0 && in.witnessItems == 2 && in.lastWitnessItem.length == 33) {
        signer = Last(in.lastWitnessItem, 33);
        return 4;
    }
    // A pushed signature (DER and hash type) followed by a pushed key.
    if (s.stored >= 1 && s.bytes[0] >= 9 && s.bytes[0] <= 73) {
        const uint64_t keyPush = s.length - 1 - s.bytes[0];
        if ((keyPush == 34 || keyPush == 66) && s.tailStored >= keyPush
            && s.tail[s.tailStored - keyPush] == keyPush - 1) {
            signer = Last(s, static_cast<size_t>(keyPush - 1));
            return 2;
        }
    }
    return 24;
}

BitcoinTransactionReader::BitcoinTransactionReader(bool isSigned, FinishHash finish)
    : isSigned_(isSigned)
    , finish_(std::move(finish))
{
}

uint32_t BitcoinTransactionReader::FieldU32() const
{
    return static_cast<uint32_t>(field_[0]) | static_cast<uint32_t>(field_[1]) << 8
        | static_cast<uint32_t>(field_[2]) << 16 | static_cast<uint32_t>(field_[3]) << 24;
}

uint64_t BitcoinTransactionReader::FieldU64() const
{
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = v << 8 | field_[i];
    return v;
}

bool BitcoinTransactionReader::Take(const uint8_t*& p, const uint8_t* end, size_t need)
{
    const size_t k = std::min(need - fieldLength_, static_cast<size_t>(end - p));
    std::memcpy(field_ + fieldLength_, p, k);
    fieldLength_ += k;
    p += k;
    return fieldLength_ == need;
}

bool BitcoinTransactionReader::TakeCompactSize(const uint8_t*& p, const uint8_t* end, uint64_t& v)
{
    if (fieldLength_ == 0) {
        if (p == end)
            return false;
        field_[fieldLength_++] = *p++;
    }
    const uint8_t first = field_[0];
    const size_t need = first < 0xFD ? 1 : first == 0xFD ? 3 : first == 0xFE ? 5 : 9;
    if (!Take(p, end, need))
        return false;
    v = 0;
    if (need == 1)
        v = first;
    for (size_t i = need; i > 1; --i)
        v = v << 8 | field_[i - 1];
    return true;
}

void BitcoinTransactionReader::StartTransaction(Transaction& tx)
{
    const bool keepInputs = tx.keepInputs, keepAll = tx.keepAllOutputs;
    const uint32_t wanted = tx.wantedOutput;
    tx = Transaction();
    tx.keepInputs = keepInputs;
    tx.keepAllOutputs = keepAll;
    tx.wantedOutput = wanted;
    Sha256Init(&tx.sha);
}

bool BitcoinTransactionReader::InputDone()
{
    BitcoinInputRecord& in = main_.input;
    const uint64_t i = main_.position;
    if (isSigned_) {
        in.addressType = InputScriptType(in.script);
        in.amount = 0;
    } else {
        const BitcoinPreviousRecord& prev = previous_[i];
        if (std::memcmp(in.spentTxId, prev.hash, 32) != 0 || in.spentIndex != prev.outputIndex)
            return false;
        in.amount = prev.amount;
        in.addressType = prev.addressType;
    }
    main_.inputs.push_back(in);
    return true;
}

bool BitcoinTransactionReader::Step(Transaction& tx, const uint8_t*& p, const uint8_t* end)
{
    using S = Transaction::Step;
    const bool isMain = &tx == &main_;
    auto hashField = [&] {
        Sha256Update(&tx.sha, field_, fieldLength_);
        fieldLength_ = 0;
    };
    auto afterOutputs = [&] {
        tx.position = 0;
        tx.step = tx.witness && tx.inputCount > 0 ? S::WitnessItemCount : S::LockTime;
    };
    auto nextWitnessInput = [&] {
        if (++tx.position < tx.inputCount)
            tx.step = S::WitnessItemCount;
        else
            tx.step = S::LockTime;
    };
    // Classifies the output whose script is complete and moves to the next one. The outputs of
    // the transaction itself must each pay a standard script.
    auto finishOutput = [&] {
        tx.output.scriptType = tx.output.addressType = OutputScriptType(tx.output.script);
        if (isMain && tx.output.scriptType == 24)
            return false;
        if (tx.keepAllOutputs) {
            tx.outputs.push_back(tx.output);
        } else if (tx.position == tx.wantedOutput) {
            tx.wanted = tx.output;
            tx.outputFound = true;
        }
        if (++tx.position < tx.outputCount)
            tx.step = S::OutputValue;
        else
            afterOutputs();
        return true;
    };
    auto startInputs = [&](uint64_t count) {
        tx.inputCount = count;
        tx.position = 0;
        if (isMain && !isSigned_ && count != previousCount_)
            return false;
        tx.step = count > 0 ? S::InputTxId : S::OutputCount;
        return true;
    };
    while (p < end && tx.step != S::Done) {
        uint64_t v = 0;
        switch (tx.step) {
        case S::Version:
            if (!Take(p, end, 4))
                return true;
            hashField();
            tx.step = S::FirstCount;
            break;
        case S::FirstCount:
            if (!TakeCompactSize(p, end, v))
                return true;
            if (v == 0) {
                fieldLength_ = 0; // the witness marker is not part of the id
                tx.step = S::Flag;
                break;
            }
            hashField();
            if (!startInputs(v))
                return false;
            break;
        case S::Flag:
            if (!Take(p, end, 1))
                return true;
            if (field_[0] != 0x01)
                return false;
            fieldLength_ = 0;
            tx.witness = true;
            tx.step = S::InputCount;
            break;
        case S::InputCount:
            if (!TakeCompactSize(p, end, v))
                return true;
            hashField();
            if (!startInputs(v))
                return false;
            break;
        case S::InputTxId:
            if (!Take(p, end, 32))
                return true;
            tx.input = BitcoinInputRecord();
            std::memcpy(tx.input.spentTxId, field_, 32);
            hashField();
            tx.step = S::InputIndex;
            break;
        case S::InputIndex:
            if (!Take(p, end, 4))
                return true;
            tx.input.spentIndex = FieldU32();
            hashField();
            tx.step = S::InputScriptLength;
            break;
        case S::InputScriptLength:
            if (!TakeCompactSize(p, end, v))
                return true;
            hashField();
            tx.input.script.length = tx.remaining = v;
            tx.step = v > 0 ? S::InputScript : S::InputSequence;
            break;
        case S::InputScript:
        case S::OutputScript:
        case S::WitnessItem: {
            const size_t n
                = static_cast<size_t>(std::min<uint64_t>(tx.remaining, static_cast<uint64_t>(end - p)));
            if (tx.step == S::InputScript) {
                Sha256Update(&tx.sha, p, n);
                Store(tx.input.script, p, n);
            } else if (tx.step == S::OutputScript) {
                Sha256Update(&tx.sha, p, n);
                Store(tx.output.script, p, n);
            } else if (isMain) {
                Store(tx.inputs[tx.position].lastWitnessItem, p, n);
            }
            p += n;
            tx.remaining -= n;
            if (tx.remaining > 0)
                return true;
            if (tx.step == S::InputScript) {
                tx.step = S::InputSequence;
            } else if (tx.step == S::WitnessItem) {
                if (--tx.witnessItems > 0)
                    tx.step = S::WitnessItemLength;
                else
                    nextWitnessInput();
            } else if (!finishOutput()) {
                return false;
            }
            break;
        }
        case S::InputSequence:
            if (!Take(p, end, 4))
                return true;
            tx.input.sequence = FieldU32();
            hashField();
            if (isMain && !InputDone())
                return false;
            if (!isMain && tx.keepInputs)
                tx.inputs.push_back(tx.input);
            tx.step = ++tx.position < tx.inputCount ? S::InputTxId : S::OutputCount;
            break;
        case S::OutputCount:
            if (!TakeCompactSize(p, end, v))
                return true;
            hashField();
            tx.outputCount = v;
            tx.position = 0;
            if (v > 0)
                tx.step = S::OutputValue;
            else
                afterOutputs();
            break;
        case S::OutputValue:
            if (!Take(p, end, 8))
                return true;
            tx.output = BitcoinOutputRecord();
            tx.output.value = FieldU64();
            hashField();
            tx.step = S::OutputScriptLength;
            break;
        case S::OutputScriptLength:
            if (!TakeCompactSize(p, end, v))
                return true;
            hashField();
            tx.output.script.length = tx.remaining = v;
            tx.step = S::OutputScript;
            if (v == 0 && !finishOutput())
                return false;
            break;
        case S::WitnessItemCount:
            if (!TakeCompactSize(p, end, v))
                return true;
            fieldLength_ = 0;
            tx.witnessItems = v;
            if (isMain)
                tx.inputs[tx.position].witnessItems = v;
            if (v > 0)
                tx.step = S::WitnessItemLength;
            else
                nextWitnessInput();
            break;
        case S::WitnessItemLength:
            if (!TakeCompactSize(p, end, v))
                return true;
            fieldLength_ = 0;
            tx.remaining = v;
            if (isMain) {
                tx.inputs[tx.position].lastWitnessItem = ScriptHead();
                tx.inputs[tx.position].lastWitnessItem.length = v;
            }
            if (v > 0) {
                tx.step = S::WitnessItem;
            } else if (--tx.witnessItems > 0) {
                tx.step = S::WitnessItemLength;
            } else {
                nextWitnessInput();
            }
            break;
        case S::LockTime:
            if (!Take(p, end, 4))
                return true;
            hashField();
            finish_(&tx.sha, tx.hash, sizeof tx.hash);
            if (isMain && isSigned_) {
                for (BitcoinInputRecord& in : tx.inputs) {
                    if (in.addressType == 24)
                        in.addressType = SignedInputType(in, in.signer);
                }
            }
            tx.step = S::Done;
            break;
        case S::Done:
            break;
        }
    }
    return true;
}

bool BitcoinTransactionReader::Feed(const uint8_t* data, size_t length)
{
    const uint8_t* p = data;
    const uint8_t* const end = data + length;
    while (p < end && state_ != State::Done && state_ != State::Failed) {
        const uint8_t* const before = p;
        bool ok = true;
        switch (state_) {
        case State::Magic:
            if (!Take(p, end, 4))
                break;
            if (FieldU32() == kPreviousMagic) {
                hasPrevious_ = true;
                fieldLength_ = 0;
                state_ = State::TotalLength;
            } else {
                // No previous transactions: the four bytes are the version.
                uint8_t version[4];
                std::memcpy(version, field_, 4);
                fieldLength_ = 0;
                StartTransaction(main_);
                const uint8_t* q = version;
                ok = Step(main_, q, version + 4);
                state_ = State::MainTransaction;
            }
            break;
        case State::TotalLength:
            if (!Take(p, end, 4))
                break;
            fieldLength_ = 0; // compared with nothing
            state_ = State::PreviousCount;
            break;
        case State::PreviousCount:
            if (!Take(p, end, 4))
                break;
            previousCount_ = FieldU32();
            fieldLength_ = 0;
            if (previousCount_ > 0) {
                state_ = State::PreviousIndex;
            } else {
                StartTransaction(main_);
                state_ = State::MainTransaction;
            }
            break;
        case State::PreviousIndex:
            if (!Take(p, end, 4))
                break;
            scratch_.keepInputs = false;
            scratch_.keepAllOutputs = false;
            scratch_.wantedOutput = FieldU32();
            fieldLength_ = 0;
            StartTransaction(scratch_);
            state_ = State::PreviousTransaction;
            break;
        case State::PreviousTransaction:
            ok = Step(scratch_, p, end);
            if (ok && scratch_.step == Transaction::Step::Done) {
                if (!scratch_.outputFound) {
                    ok = false;
                    break;
                }
                BitcoinPreviousRecord rec;
                rec.outputIndex = scratch_.wantedOutput;
                std::memcpy(rec.hash, scratch_.hash, 32);
                rec.outputFound = true;
                rec.amount = scratch_.wanted.value;
                rec.addressType = scratch_.wanted.scriptType;
                previous_.push_back(rec);
                if (previous_.size() < previousCount_) {
                    state_ = State::PreviousIndex;
                } else {
                    StartTransaction(main_);
                    state_ = State::MainTransaction;
                }
            }
            break;
        case State::MainTransaction:
            ok = Step(main_, p, end);
            if (ok && main_.step == Transaction::Step::Done)
                state_ = isSigned_ ? State::Done : State::SigHashType;
            break;
        case State::SigHashType:
            if (!Take(p, end, 4))
                break;
            sigHashType_ = FieldU32();
            fieldLength_ = 0;
            state_ = State::Marker;
            break;
        case State::Marker:
            if (!Take(p, end, 4))
                break;
            if (FieldU32() == kTypesMarker && !main_.outputs.empty()) {
                state_ = State::OutputTypes;
                typeIndex_ = 0;
            } else {
                // The form ends without a type list; these bytes are not part of it.
                consumed_ -= fieldLength_ - static_cast<size_t>(p - before);
                p = before;
                state_ = State::Done;
            }
            fieldLength_ = 0;
            break;
        case State::OutputTypes: {
            if (!Take(p, end, 4))
                break;
            BitcoinOutputRecord& out = main_.outputs[typeIndex_];
            const uint32_t listed = FieldU32();
            fieldLength_ = 0;
            if (!TypeFitsScript(listed, out.scriptType)) {
                ok = false;
                break;
            }
            out.addressType = static_cast<uint8_t>(listed);
            if (++typeIndex_ == main_.outputs.size())
                state_ = State::Done;
            break;
        }
        case State::Done:
        case State::Failed:
            break;
        }
        consumed_ += static_cast<size_t>(p - before);
        if (!ok)
            state_ = State::Failed;
    }
    return state_ != State::Failed;
}

bool BitcoinTransactionReader::Finish()
{
    if (state_ == State::Marker) {
        // Fewer than four bytes after the signature-hash type: the form ends without a type list.
        consumed_ -= fieldLength_;
        fieldLength_ = 0;
        state_ = State::Done;
    }
    return state_ == State::Done;
}

int64_t BitcoinTransactionReader::Fee() const
{
    if (!hasPrevious_)
        return -1;
    unsigned __int128 in = 0, out = 0;
    for (const auto& prev : previous_)
        in += prev.amount;
    for (const auto& o : main_.outputs)
        out += o.value;
    // Outputs worth more than the inputs (no valid transaction), or a sum beyond any amount, give
    // no fee rather than a wrapped one.
    if (out > in || in - out > static_cast<unsigned __int128>(INT64_MAX))
        return -1;
    return static_cast<int64_t>(in - out);
}

} // namespace tamber
