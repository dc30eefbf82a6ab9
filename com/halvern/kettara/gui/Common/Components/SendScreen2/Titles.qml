import QtQuick
import com.halvern.kettara

// The titles, warnings and messages of the send flow, so that the send dialog, its steps and the
// currency processors share one wording. The four account-creation bodies are two translated texts
// joined, so both halves follow a language switch.
Item {
    visible: false

    // Dialog titles.
    readonly property string sendTitle: qsTr("Send")
    readonly property string speedUpTitle: qsTr("Speed Up")
    readonly property string delegateTitle: qsTr("Delegate")
    readonly property string unregisterTitle: qsTr("Unregister")
    readonly property string sendNFTTitle: qsTr("Send NFT")
    readonly property string transferTitle: qsTr("Transfer")
    readonly property string approveTitle: qsTr("Approve")
    readonly property string withdrawTitle: qsTr("Withdraw")

    // Labels and warnings of the dialog's preparation.
    readonly property string defaultWarning: qsTr("Please only send to %1 addresses!<br>")
    readonly property string unknownDataTitle: qsTr("Contains unknown data provided by 3rd party.")
    readonly property string customInstructions: qsTr("Contains custom instructions provided by 3rd party.")
    readonly property string fromTitle: qsTr("From")
    readonly property string walletTitle: qsTr("Wallet")
    readonly property string fromPoolIDTitle: qsTr("From pool ID:\n%1")
    readonly property string toPoolNameTitle: qsTr("To pool name:\n%1")
    readonly property string toPoolIDTitle: qsTr("To pool ID:\n%1")
    readonly property string toTitle: qsTr("To")
    readonly property string sendToTitle: qsTr("Send To")
    readonly property string toSomethingTitle: qsTr("To (%1)")
    readonly property string approveTransferTitle: qsTr("You are approving currency transfer of %1 from %3 to %2 network")
    readonly property string transferingToNewtorkTitle: qsTr("You are transfering %1 from %3 to %2 network")
    readonly property string approvalWarningTitle: qsTr("<br>Approval grants 3rd party access to your funds! ")
        + "<a style=\"font-family: " + Style.faSolid.font.family + ";text-decoration:none; color:#3b98fc;\" href=\""
        + Globals.supportHost + "/ktapplink/walletconnect.html\">\uf05a</a><br>"
    readonly property string warningTitle: qsTr("Warning: ")
    readonly property string wcTransferTitle: qsTr("You are transfering funds via <b><font color=\"#3b98fc\">%1</font></b> with URL <font color=\"#3b98fc\">%2</font>. Gas limit and gas price was obtained from %1, we suggest you leave them as they are preset.<br><br><font color=\"#3b98fc\">%3</font>")
    readonly property string notEnoughFundsTitle: qsTr("Not enough funds for this transaction.")
    readonly property string withdrawWarningTitle: qsTr("You must withdraw the awards before unregistering!")
    readonly property string errorDelegatingTitle: qsTr("ERROR: UNKNOWN ACTION")

    // Texts of the currency processors.
    readonly property string errorCreatingWalletTitle: qsTr("Cannot create wallet")
    readonly property string notEnoughFundsForWalletCreation: qsTr("Destination wallet does not exist. You are not sending enough funds to pay for creation of the destination wallet! Send at least %1 %2.")
    readonly property string okTitle: qsTr("OK")
    readonly property string tokenCreateWalletErrorTitle: qsTr("Cannot create token wallet")
    readonly property string tokenNotEnoughFunds: qsTr("Destination token wallet does not exist. You don't have enough funds in your %2 wallet to pay for destination token wallet creation! This would cost %1 %2.")
    readonly property string createTokenWalletTitle: qsTr("Create token wallet?")
    readonly property string createTokenWalletNotExistsTitle: qsTr("Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional %1 %2.")
    readonly property string createTokenWrongAddressTitle: qsTr("Destination token wallet does not exist and can not be created because you entered a token address for destination.")
    readonly property string accountNotExsistTitle: qsTr("You are attempting to send to an account that doesn't exist. ")
    readonly property string bodyNoFeeTitle: accountNotExsistTitle + qsTr("Would you like to create it?")
    readonly property string bodyGenericTitle: accountNotExsistTitle + qsTr("Would you like to pay for its creation? This will cost you an additional %1 %2.")
    readonly property string bodySubtractTitle: accountNotExsistTitle + qsTr("Would you like to subtract the account creation fee of %1 %2 from the final total automatically?<br><br>This would make the final send amount:<br><b> %3 %4</b>")
    readonly property string bodyTooMuchTitle: accountNotExsistTitle + qsTr("Sending this much would leave you with %1 %2, which is not enough to pay the %3 %2 creation fee.")
    readonly property string createAccountTitle: qsTr("Create account?")
    readonly property string createAccountFailed: qsTr("Cannot create")
    readonly property string aeError: qsTr("AE_Error")
    readonly property string unknownErrorTitle: qsTr("An unexpected error occured. Error code: %1")

    // Texts of the send steps.
    readonly property string errorTitle: qsTr("Error")
    readonly property string webserviceErrorTitle: qsTr("The webservice could not be reached or sent an invalid response. Please check our server status page for more information or contact our support if this happens often.")
    readonly property string destAddressMissingTitle: qsTr("Please enter a destination address!")
    readonly property string addressTypeNotSupportedTitle: qsTr("This address type is not supported.")
    readonly property string destTagTooLongTitle: qsTr("Destination tag cannot be larger than 4294967295!")
    readonly property string rippleErrorTitle: qsTr("Ripple doesn't allow sending to source address!")
    readonly property string amountMissingTitle: qsTr("Please enter amount.")
    readonly property string minFeeErrorTitle: qsTr("A minimum of 1 %1 fee is needed.")
    // Shown on the gas-limit field as they are, in every language.
    readonly property string gasLimitTooLowTitle: "Gas limit is too low!"
    readonly property string gasLimitEmptyTitle: "Gas limit must not be empty, enter 21000 or more!"
    readonly property string gasPriceMissingTitle: qsTr("Enter a gas price above 0: the network's gas prices could not be fetched.")
    readonly property string feeMissingTitle: qsTr("Enter a fee above 0: the network's fees could not be fetched.")
    readonly property string gasPriceZeroTitle: qsTr("Enter a gas price above 0.")
    readonly property string feeZeroTitle: qsTr("Enter a fee above 0.")
    readonly property string gasPricesAwaitedTitle: qsTr("The network's gas prices are still being fetched. Confirm once they are shown, or enter a gas price of your own in manual mode.")
    readonly property string feesAwaitedTitle: qsTr("The network's fees are still being fetched. Confirm once they are shown, or enter a fee of your own in manual mode.")
    // %1 the least fee a replacement pays, %2 its unit.
    readonly property string speedUpBelowPendingTitle: qsTr("A speed-up must pay more than the transaction it replaces: enter at least %1 %2.")
    readonly property string addressNotVaildTitle: qsTr("That is not a valid %1 address.")
    readonly property string notEnoughForFeeTitle: qsTr("You do not have enough %3 on %1 to pay for the fee. You have: %2 %3")
    readonly property string notEnoughForTransactionTitle: qsTr("You do not have enough %1 to pay for this transaction.")
    readonly property string notEnoughCurrencyForTransaction: qsTr("You do not have enough %1 to pay for this transaction.")
    readonly property string emptyAccountSendMoreFundsTtitle: qsTr("You are sending to an empty %1 account, you need to send at least %2 %1")
    readonly property string unexpectedError: qsTr("An unexpected error occured. Error code: TE_%1")
    readonly property string highFeeTitle: qsTr("High Transaction Fee!")
    readonly property string feeProceedTitle: qsTr("This transaction would cost %1 in fees! Are you sure you want to proceed?")
    readonly property string feeProceedUnknownValueTitle: qsTr("This transaction would cost %1 in fees, and the value of what it sends is not known! Are you sure you want to proceed?")
    readonly property string unUsualFeeTitle: qsTr("Unusual fee")
    readonly property string tooLowFeeTitle: qsTr("You submitted the transaction with a fee below recommended limits, the transaction may be rejected by the network. Are you sure you want to continue?")
    readonly property string tooHighFeeTitle: qsTr("You submitted the transaction with a fee far above recommended limits. Your transaction would likely succeed with lower fees. Are you sure you want to continue?")
    readonly property string exchangeError: qsTr("The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact their support and give them this information: Unfunded %1 account - %2 - with minAmount: %3")
    readonly property string exchangeTransactionTitle: qsTr("Exchange transaction")
    readonly property string exchangeConfirmInfoTitle: qsTr("Please confirm that the exchange transaction details are correct. The exchange-supplied information will be cryptographically verified on your Kettara.")
    readonly property string transactionTimedOutTitle: qsTr("Transaction timed out.")
    readonly property string containsTokensWarning: qsTr("You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?")
    readonly property string amountTooLowTitle: qsTr("Total amount in this wallet is too low to perform this action!")
    readonly property string rewardNotice: qsTr("Warning")
    readonly property string rewardNoticeText: qsTr("Proceeding will leave your wallet unable to spend rewards. Keep some ADA to maintain access.")
    readonly property string sendingTitle: qsTr("Sending")
    readonly property string sendingToBlockchainTitle: qsTr("The transaction is being sent to the blockchain. Please wait...")
    readonly property string infoTitle: qsTr("Info")
    readonly property string speedUpNotPossibleTitle: qsTr("Original transaction already confirmed, speedup not possible!")
    readonly property string sppedUpFeeTooLowTitle: qsTr("Speedup fee too low!")
    readonly property string speedUpNotFoundTitle: qsTr("The transaction to speed up was not found: it may have been mined or dropped meanwhile, so nothing was signed.")
    readonly property string successTitle: qsTr("Success")
    readonly property string sendSuccessTitle: qsTr("Transaction sent successfully!")
    readonly property string kycRequiredTitle: qsTr("KYC required")
    readonly property string emailTitle: qsTr("Email")
    readonly property string heldByExchangeTitle: qsTr("This transaction is held by the exchange. They require you to submit personal information to verify your identity.<br><br>Please send an email with the following information:<br><br><b>Transaction ID</b>: %1<br><br><b>To</b>: %2<br><br>and you will be contacted by the exchange staff.")
    // The mail to the exchange that asks for the identity check; %1 is the exchange's transaction id.
    readonly property string kycMailSubject: qsTr("Exchange ID: %1")
    readonly property string kycMailBody: qsTr("Hello,\n\nI would like to verify my identity for the transaction: %1")
}
