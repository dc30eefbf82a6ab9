#pragma once
// The keys and signatures of the recorded Solana replies (tests/fixtures/replies/solana/).

#include <string>

namespace ktest::solkeys {

inline const std::string A = "AKnL4NNf3DGWZJS6cPknBuEGnVsV4A4m5tgebLHaRSZ9"; // wallet A
inline const std::string B = "9hSR6S7WPtxmTojgo6GG3k4yDPecgJY292j7xrsUGWBu"; // wallet B
inline const std::string TA
    = "GyGKxMyg1p9SsHfm15MkNUu1u9TN2JtTspcdmrtGUdse"; // token account of OWNER (MINT1)
inline const std::string TB = "EdmxWPmx2WH6WgFfTdu9xfkYf3k1g5wD1zccTVySEEh1"; // receiving token account
inline const std::string MINT1
    = "8SFqwqnq4whPhs8icwHA2hQg3hUoN1qrCLK1SBx3WKwe"; // the token of the token history
inline const std::string MINT2 = "AKkzLhjhyFtM9j7WAhbaqYpFe49cXeJBg2kzLRC2PnNa"; // another token
inline const std::string OWNER
    = "GmaDrppBC7P5ARKV8g3djiwP89vz1jLK23V2GBjuAEGB"; // holder of MINT1 and NFTMINT
inline const std::string OWNER2 = "J2xccRtuG43drESLYznHhLhQkLTdfepcKYbiQ9BsJVaf"; // holder of MINT1 and KEY15
inline const std::string NFTMINT
    = "2KW2XRd9kwqet15Aha2oK3tYvd3nWbTFH1MBiRAv1BE1"; // a single token without decimals
inline const std::string KEY15
    = "FezWPm3UEFa4nbF76D45V3gg9eZzhSxfw3tUES1Gr3o1"; // two tokens without decimals

// Transaction signatures: SIG1 a transfer from A to B, SIG2 a failed one back, SIG3 a token transfer
// of MINT1, SIG4 a transfer with check, SIG5 a transfer of MINT2, SIG6 an account creation, SIG30
// the answer to a send.
inline const std::string SIG1
    = "2AXDGYSE4f2sz7tvMMzyHvUfcoJmxudvdhBcmiUSo6ijwfYmfZYsKRxboQMPh3R4kUhXRVdtSXFXMheka4Rc4P2";
inline const std::string SIG2
    = "3L3RY5sT8K4kyEnqhizwaqxLEbcYvpGrGPNEYRwtbCSUtL6YL86jdrvCbohnP5q8VxQ3qzGmt3W3iQJW97rD7m3";
inline const std::string SIG3
    = "4VZdodJgBy6dxMgm45zusmRzrPvKtiumu5YrK9RLPJADpzeJzgebxHsoQD4B58FCFS6aGUufKZka56xFiBGpB94";
inline const std::string SIG4
    = "5f5r5AjuFd8WwUagQSztAgufUCE6rdYhXmjU5rtnBPsxmfC5fFCUGiqQCcQZmAfFzuo6gyYYm616Roc1HEhREX5";
inline const std::string SIG5
    = "6pc4LiB8KHAPvbUbkozrTcPL5zXspYBdATv5raNDyVbhiKjrKokLb9o111kxTD5KkPVd7UBSCcFcnWFkrJ82Hu6";
inline const std::string SIG6
    = "7z8GcFcMNwCGuiNX7AzpkXrzhnqenSpYoA6hdHqfmbKSezHczNJCuakboR7M9FVPVsC9XxpKe8W99CuWRMYdMH7";
inline const std::string SIG30
    = "bvdM3G3ktfyNYZrbXrz7kfJyWxCFvE6jynVW8TCLqxbDGwS6wqV2Xum115YjiFSwVKxjfp5cCeWhi2XY6mj8kPX";

} // namespace ktest::solkeys
