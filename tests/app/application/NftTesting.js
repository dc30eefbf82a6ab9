.import "UnlockedTesting.js" as UT

// The NFTs of the NFT screen's and the NFT popup's suites, fed into the real NFT list over the
// scripted device (qml_dataview_nft/QuickSetupRoot.cpp): two Ethereum collections that share token id
// "1", both items of the device's Ethereum wallet; an item of another owner whose address holds the
// wallet's address inside it; a Solana item; and an item of the wallet whose name is a picture tag
// aimed at the picture server.

var ethNft = 0x2B000000
var solNft = 0x2C120000
var collectionA = "aa000000000000000000000000000000000000aa"
var collectionB = "bb000000000000000000000000000000000000bb"
var solCollection = "So1anaCo11ection111111111111111111111111111"
// The scripted device's Ethereum wallet as the library reports owners, and as the wallet list shows it.
var owner = "52908400098527886e0f7030069857d2e4169ee7"
var walletName = "0x52908400098527886E0F7030069857D2E4169EE7"
var otherOwner = "ab52908400098527886e0f7030069857d2e4169ee7cd"
var solOwner = "7Np41oeYqPefeNQEHSv1UDhYrehxin3NStELsSKCT4K2"
var longLink = "https://projects.example.com/squares/" + "0123456789".repeat(4) + "/xy"

function items(imageServer) {
    var good = imageServer.url("good", "/good.png")
    return [
        { type: ethNft, contract: collectionA, owner: owner, token: "1", name: "Alpha one", image: good,
          description: "The first circle.", sourceInfo: "circles-source", collectionName: "Circles",
          collectionImage: good, collectionDescription: "Round things.", collectionProjectUrl: "https://circles.example.com/",
          collectionSourceInfo: "circles-collection" },
        { type: ethNft, contract: collectionB, owner: owner, token: "1", name: "Beta one", image: good,
          description: "A square with a long story. " + "It goes on and on. ".repeat(40), sourceInfo: "squares-source",
          collectionName: "Squares", collectionImage: good, collectionDescription: "", collectionProjectUrl: longLink,
          collectionSourceInfo: "squares-collection" },
        { type: ethNft, contract: collectionB, owner: otherOwner, token: "2", name: "Beta two", image: good },
        { type: solNft, contract: solCollection, owner: solOwner, token: "SoLTok3n7", name: "Sun", image: good,
          collectionName: "Stars" },
        { type: ethNft, contract: collectionA, owner: owner, token: "3",
          name: "<img src=\"" + imageServer.url("good", "/probe.png") + "\">", image: "" },
    ]
}

// The rows fed into the NFT list (the KtNFTs singleton), once.
function feed(testCase, nfts) {
    var all = items(imageServer)
    if (nfts.rowCount() === all.length)
        return
    nftFeed.clear(nfts)
    testCase.verify(nftFeed.add(nfts, all))
    testCase.tryVerify(function () { return nfts.rowCount() === all.length }, 10000)
}

// The values of a role in the proxy's row order.
function column(proxy, role) {
    var values = []
    for (var i = 0; i < proxy.rowCount(); ++i)
        values.push(String(proxy.dataFromRow(i, role)))
    return values
}
