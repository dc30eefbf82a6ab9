#pragma once
// Resumable reader of Bitcoin-family transaction bytes: the unsigned form that goes to the device
// (previous transactions, the transaction, the signature-hash type and the output address types)
// and the ordinary signed serialisation. Bytes may arrive in pieces of any size; every field may
// continue in a later piece and the reader resumes where it stopped. It keeps one record per input
// and per output, never the bytes themselves.

#include "codec/Sha256.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace tamber {

// The first bytes of a script (enough to recognise the standard forms), its last bytes (where a
// signed input script carries its public key) and its full length.
struct ScriptHead {
    static constexpr size_t kStored = 40;
    static constexpr size_t kTail = 66;
    uint64_t length = 0;
    uint8_t bytes[kStored] = {};
    size_t stored = 0;
    uint8_t tail[kTail] = {};
    size_t tailStored = 0;
};

struct BitcoinInputRecord {
    uint8_t spentTxId[32] = {}; // internal byte order
    uint32_t spentIndex = 0;
    uint64_t amount = 0; // the spent output's value, when previous transactions were read
    uint8_t addressType = 24;
    ScriptHead script;
    uint32_t sequence = 0;
    uint64_t witnessItems = 0;
    ScriptHead lastWitnessItem;
    // Signed form: the signer's public key (types 2 and 4) or its key hash (type 3), read from a
    // standard signed input; empty when the input is not one.
    std::vector<uint8_t> signer;
};

struct BitcoinOutputRecord {
    uint64_t value = 0;
    ScriptHead script;
    uint8_t scriptType = 24; // from the script
    uint8_t addressType = 24; // from the unsigned form's type list, else the script type
};

struct BitcoinPreviousRecord {
    uint32_t outputIndex = 0;
    uint8_t hash[32] = {};
    bool outputFound = false;
    uint64_t amount = 0;
    uint8_t addressType = 24;
};

// Address type of an output script: 2, 3, 4, 5, 6, or 24 when it is none of the standard forms.
uint8_t OutputScriptType(const ScriptHead& script);
// Address type of an input script as the unsigned form writes it: 2, 3, 4, or 24.
uint8_t InputScriptType(const ScriptHead& script);
// Type of a signed input from its script and witness (a key-hash signature and key, a wrapped
// witness program, or an empty script with a witness signature and key), with the signer's key or
// key hash; 24 when it is none of these.
uint8_t SignedInputType(const BitcoinInputRecord& input, std::vector<uint8_t>& signer);

class BitcoinTransactionReader {
public:
    // Finishes a transaction's running SHA-256 into a 32-byte id (the coin's own rule).
    using FinishHash = std::function<void(Sha256Context*, uint8_t*, uint64_t)>;

    BitcoinTransactionReader(bool isSigned, FinishHash finish);

    // Takes the next piece. Answers false once the bytes are known not to be a transaction of the
    // expected form; after completion further bytes are not consumed.
    bool Feed(const uint8_t* data, size_t length);
    // Call after the last piece: false when the transaction ended early.
    bool Finish();

    bool Complete() const { return state_ == State::Done; }
    size_t Consumed() const { return consumed_; }

    bool HasPrevious() const { return hasPrevious_; }
    const std::vector<BitcoinPreviousRecord>& Previous() const { return previous_; }
    const std::vector<BitcoinInputRecord>& Inputs() const { return main_.inputs; }
    const std::vector<BitcoinOutputRecord>& Outputs() const { return main_.outputs; }
    const uint8_t* TransactionId() const { return main_.hash; }
    uint32_t SigHashType() const { return sigHashType_; }
    // Input amounts minus output values when previous transactions were read, else -1.
    int64_t Fee() const;

private:
    enum class State {
        Magic,
        TotalLength,
        PreviousCount,
        PreviousIndex,
        PreviousTransaction,
        MainTransaction,
        SigHashType,
        Marker,
        OutputTypes,
        Done,
        Failed
    };

    // One transaction serialisation: version, optional witness marker, inputs, outputs, witness
    // data, lock time.
    struct Transaction {
        enum class Step {
            Version,
            FirstCount,
            Flag,
            InputCount,
            InputTxId,
            InputIndex,
            InputScriptLength,
            InputScript,
            InputSequence,
            OutputCount,
            OutputValue,
            OutputScriptLength,
            OutputScript,
            WitnessItemCount,
            WitnessItemLength,
            WitnessItem,
            LockTime,
            Done
        };
        Step step = Step::Version;
        Sha256Context sha;
        bool witness = false;
        uint64_t inputCount = 0, outputCount = 0, position = 0;
        uint64_t witnessItems = 0, remaining = 0;
        bool keepInputs = true;
        bool keepAllOutputs = true;
        uint32_t wantedOutput = 0; // with keepAllOutputs off: the one output to keep
        BitcoinInputRecord input;
        BitcoinOutputRecord output;
        bool outputFound = false;
        BitcoinOutputRecord wanted;
        std::vector<BitcoinInputRecord> inputs;
        std::vector<BitcoinOutputRecord> outputs;
        uint8_t hash[32] = {};
    };

    // Accumulates a fixed-width field; true once need bytes are held.
    bool Take(const uint8_t*& p, const uint8_t* end, size_t need);
    // Accumulates a compact-size integer; true once complete (value in v, raw bytes in field_).
    bool TakeCompactSize(const uint8_t*& p, const uint8_t* end, uint64_t& v);
    // Runs one transaction serialisation over [p, end); false on a malformed transaction.
    bool Step(Transaction& tx, const uint8_t*& p, const uint8_t* end);
    bool InputDone();
    void StartTransaction(Transaction& tx);

    uint32_t FieldU32() const;
    uint64_t FieldU64() const;

    const bool isSigned_;
    FinishHash finish_;
    State state_ = State::Magic;
    uint8_t field_[32] = {};
    size_t fieldLength_ = 0;
    size_t consumed_ = 0;
    bool hasPrevious_ = false;
    uint32_t previousCount_ = 0;
    std::vector<BitcoinPreviousRecord> previous_;
    Transaction scratch_; // the previous transaction being read
    Transaction main_;
    uint32_t sigHashType_ = 0;
    uint64_t typeIndex_ = 0;
};

} // namespace tamber
