#pragma once
// What a text the user typed is checked as (tl_IsInputValid).

#include <cstdint>

enum InputTypeE : uint8_t {
    IT_address = 0, // a destination address of the wallet type
    IT_privateKey = 1, // a private key in the type's own form or hexadecimal
    IT_contractAddress = 2, // a token's contract address, symbol or asset id
};
