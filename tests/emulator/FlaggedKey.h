#pragma once
// The development key of the flagged (bounty) addresses: the build's default flagged addresses are
// its legacy, script-hash (P2SH-wrapped segregated witness) and bech32 Bitcoin addresses, so a test
// can hold the first one on the emulated device ("wallet BitCoin1 <key>" on the control socket).

namespace emu {

inline constexpr char kFlaggedKeyHex[] = "afaa50ec172c89febb15c5440cadf8837d68de3f6153e2b1caac3df1d62b85d2";

} // namespace emu
