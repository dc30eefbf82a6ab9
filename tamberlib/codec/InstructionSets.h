#pragma once
// Which of the x86 instruction sets the codecs can use run on this processor, and the switch
// that sends every codec down its portable code (the tests run each vector both ways).
//
// A codec takes its fast code when the processor has the instructions, its own self-test of the
// fast code against the portable one passed at first use, and PortableOnly() is false.

namespace tamber::instructionsets {

bool HaveAesNi(); // AES and SSE4.1
bool HaveShaExtensions(); // SHA, SSE4.1 and SSSE3
bool HaveAvx2(); // AVX2, BMI1 and BMI2, with the YMM state saved by the system

// While on, every codec uses its portable code. For tests; off by default.
void SetPortableOnly(bool on);
bool PortableOnly();

// Whether a codec's fast code is in use (instructions present, self-test passed), PortableOnly()
// aside. Defined beside each codec.
bool Aes256Accelerated();
bool Sha256Accelerated();
bool Sha512Accelerated();

} // namespace tamber::instructionsets
