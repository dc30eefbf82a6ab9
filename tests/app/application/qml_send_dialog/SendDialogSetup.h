#pragma once
// What a suite run over the send dialog's set-up (QuickSetupRoot.cpp, compiled once for all of
// those suites) brings besides it. Each of their runners defines its kSendDialogSetup, written by the
// build from the suite's list in tests/app/CMakeLists.txt (kettara_send_dialog_suite); it is a
// constant, so it holds before any of the set-up's own objects are made.

namespace ktest {

struct SendDialogSetup {
    bool keyring; // a Secret Service of each test file's own, for the remembered passwords
    bool exchangeBackend; // the HTTPS fixture server as the backend: exchange offers and deposits
    bool backendFees; // the chains' fee levels and unspent outputs asked of the backend
    bool backendQuotes; // the exchange partners' quotes asked of the backend
};

extern const SendDialogSetup kSendDialogSetup;

} // namespace ktest
