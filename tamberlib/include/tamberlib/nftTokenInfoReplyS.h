#pragma once
// The details of a token or NFT collection and of its items, as the backend describes them. Texts
// are empty when the backend gave no text.

#include <string>
#include <vector>

struct nftTokenItemS {
    std::string id;
    std::string name;
    std::string description;
    std::string imageUrl;
    std::string sourceInfo;
};

struct nftTokenInfoReplyS {
    std::string contract;
    std::string name;
    std::string description;
    std::string imageUrl;
    std::string projectUrl;
    std::string sourceInfo;
    std::vector<nftTokenItemS> items;
};
