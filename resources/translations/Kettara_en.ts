<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddressList</name>
    <message>
        <source>Device action required</source>
        <translation>Device action required</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Kettara</source>
        <translation>Confirm the new wallet name on your Kettara</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>No stake pools available! Please try again later.</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>%2 is a token on %1 network. You will create a wallet on the %1 network, which is usable for %3 and all %1 tokens.&lt;br&gt;</source>
        <translation>%2 is a token on %1 network. You will create a wallet on the %1 network, which is usable for %3 and all %1 tokens.&lt;br&gt;</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCESS</translation>
    </message>
    <message>
        <source>Wallet info successfully changed.</source>
        <translation>Wallet info successfully changed.</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Erase failed</translation>
    </message>
    <message>
        <source>Wallet erased</source>
        <translation>Wallet erased</translation>
    </message>
    <message>
        <source>The wallet was successfully erased</source>
        <translation>The wallet was successfully erased</translation>
    </message>
    <message>
        <source>Reveal failed</source>
        <translation>Reveal failed</translation>
    </message>
    <message>
        <source>Cannot reveal private key, please read the support article </source>
        <translation>Cannot reveal private key, please read the support article </translation>
    </message>
    <message>
        <source>here</source>
        <translation>here</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> for more information.</translation>
    </message>
    <message>
        <source>Reveal success</source>
        <translation>Reveal success</translation>
    </message>
    <message>
        <source>The wallet private key was revealed successfully. The wallet is now marked as unsecure.</source>
        <translation>The wallet private key was revealed successfully. The wallet is now marked as unsecure.</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Remove from favorites</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Add to favorites</translation>
    </message>
    <message>
        <source>Manage all %1 NFTs</source>
        <translation>Manage all %1 NFTs</translation>
    </message>
    <message>
        <source>Stake pools</source>
        <translation>Stake pools</translation>
    </message>
    <message>
        <source>DReps</source>
        <translation>DReps</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Add new wallet</translation>
    </message>
    <message>
        <source>Manage wallets</source>
        <translation>Manage wallets</translation>
    </message>
</context>
<context>
    <name>AddressListStatistic</name>
    <message>
        <source>USED / TOTAL</source>
        <translation>USED / TOTAL</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3</source>
        <translation>Theme &apos;%1&apos; contains an error of type %2 on property %3</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>THEME ERROR</translation>
    </message>
    <message>
        <source>%1. Reverting theme.</source>
        <translation>%1. Reverting theme.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Banners will be hidden until we have something new to show you. You can always re-enable banners in Settings-&gt;Preferences.</source>
        <translation>Banners will be hidden until we have something new to show you. You can always re-enable banners in Settings-&gt;Preferences.</translation>
    </message>
    <message>
        <source>Temporary hide banners. You can re-enable them manually in preferences.</source>
        <translation>Temporary hide banners. You can re-enable them manually in preferences.</translation>
    </message>
</context>
<context>
    <name>BigAddressList</name>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Wallet name</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Amount fiat</source>
        <translation>Amount fiat</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Wallets</source>
        <translation>Wallets</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Selected wallet type</translation>
    </message>
    <message>
        <source>Type here to search wallets...</source>
        <translation>Type here to search wallets...</translation>
    </message>
</context>
<context>
    <name>BigNFTlist</name>
    <message>
        <source>Name </source>
        <translation>Name </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Network </translation>
    </message>
    <message>
        <source>NFT Collection</source>
        <translation>NFT Collection</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Selected wallet type</translation>
    </message>
    <message>
        <source>Selected wallet</source>
        <translation>Selected wallet</translation>
    </message>
    <message>
        <source>NFTs found</source>
        <translation>NFTs found</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>List</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Group collection</source>
        <translation>Group collection</translation>
    </message>
    <message>
        <source>Type here to search NFTs...</source>
        <translation>Type here to search NFTs...</translation>
    </message>
    <message>
        <source>NFT preview</source>
        <translation>NFT preview</translation>
    </message>
    <message>
        <source>Hover over NFT to see a preview here (if available).</source>
        <translation>Hover over NFT to see a preview here (if available).</translation>
    </message>
</context>
<context>
    <name>BigStakePoolList</name>
    <message>
        <source>Stake Pools</source>
        <translation>Stake Pools</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Selected wallet type</translation>
    </message>
    <message>
        <source>Type here to search stake pools...</source>
        <translation>Type here to search stake pools...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>Retired</translation>
    </message>
    <message>
        <source>Retiring</source>
        <translation>Retiring</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Show empty pools</source>
        <translation>Show empty pools</translation>
    </message>
    <message>
        <source>Show saturated pools</source>
        <translation>Show saturated pools</translation>
    </message>
    <message>
        <source>ID/HASH</source>
        <translation>ID/HASH</translation>
    </message>
    <message>
        <source>NAME/DESC.</source>
        <translation>NAME/DESC.</translation>
    </message>
    <message>
        <source>FIXED COST</source>
        <translation>FIXED COST</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARGIN</translation>
    </message>
    <message>
        <source>SATURATION</source>
        <translation>SATURATION</translation>
    </message>
</context>
<context>
    <name>BigTransactionsList</name>
    <message>
        <source>NFT ID: </source>
        <translation>NFT ID: </translation>
    </message>
    <message>
        <source>EXCHANGE IN PROGRESS</source>
        <translation>EXCHANGE IN PROGRESS</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>EXCHANGED %1 TO %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>EXCHANGE REFUNDED</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>SENT TOKEN</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>RECEIVED TOKEN</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>SENT</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>RECEIVED</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CREATE ACCOUNT</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTER</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>UNREGISTER</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGATE</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>DRep ACTION</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>APPROVE</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRANSFER OUT</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>SENT NFT</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>RECEIVED NFT</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNKNOWN</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>EXCHANGE</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>There was an error writing to </source>
        <translation>There was an error writing to </translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Please send an email with the following information:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;To&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>and you will be contacted by the exchange staff.</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>KYC Required</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transactions</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Selected wallet type</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Click here to learn more.</translation>
    </message>
    <message>
        <source>Type here to search transactions...</source>
        <translation>Type here to search transactions...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Spam</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Types</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Network action</source>
        <translation>Network action</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>Missing custom token definition</translation>
    </message>
    <message>
        <source>Select a file to export to</source>
        <translation>Select a file to export to</translation>
    </message>
    <message>
        <source>Comma separated values files (*.csv)</source>
        <translation>Comma separated values files (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Export of transaction data was cancelled.</source>
        <translation>Export of transaction data was cancelled.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>AMOUNT</translation>
    </message>
    <message>
        <source>FEE</source>
        <translation>FEE</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>FROM</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>TO</translation>
    </message>
    <message>
        <source>TX HASH</source>
        <translation>TX HASH</translation>
    </message>
    <message>
        <source>DATE &amp; TIME</source>
        <translation>DATE &amp; TIME</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Transactions list provided by %1</translation>
    </message>
    <message>
        <source>REPLACED</source>
        <translation>REPLACED</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NOT PAID</translation>
    </message>
    <message>
        <source>Transaction data was exported successfully.</source>
        <translation>Transaction data was exported successfully.</translation>
    </message>
    <message>
        <source>SENT?</source>
        <translation>SENT?</translation>
    </message>
    <message>
        <source>NOT KNOWN</source>
        <translation>NOT KNOWN</translation>
    </message>
    <message>
        <source>NOT SENT</source>
        <translation>NOT SENT</translation>
    </message>
</context>
<context>
    <name>CameraSelector</name>
    <message>
        <source>Select camera</source>
        <translation>Select camera</translation>
    </message>
</context>
<context>
    <name>CurrencyAmount</name>
    <message>
        <source>Error(s):</source>
        <translation>Error(s):</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Certificate error</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>API rate limit reached</translation>
    </message>
    <message>
        <source>Incomplete data</source>
        <translation>Incomplete data</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>%1 network</translation>
    </message>
    <message>
        <source>Network issues</source>
        <translation>Network issues</translation>
    </message>
    <message>
        <source>Click to edit %1 network settings!</source>
        <translation>Click to edit %1 network settings!</translation>
    </message>
    <message>
        <source>Connection issues, data is %1 %2</source>
        <translation>Connection issues, data is %1 %2</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>limited</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>not available</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Partial amount, not all wallet data is currently available.</source>
        <translation>Partial amount, not all wallet data is currently available.</translation>
    </message>
    <message>
        <source>Server not reached</source>
        <translation>Server not reached</translation>
    </message>
</context>
<context>
    <name>DReps</name>
    <message>
        <source>Delegated Representatives (DReps)</source>
        <translation>Delegated Representatives (DReps)</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Selected wallet type</translation>
    </message>
    <message>
        <source>Type here to search ID or name...</source>
        <translation>Type here to search ID or name...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>ID/Name</source>
        <translation>ID/Name</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
</context>
<context>
    <name>DeviceData</name>
    <message>
        <source>The file is larger than %1 MB: it is not a settings file.</source>
        <translation>The file is larger than %1 MB: it is not a settings file.</translation>
    </message>
    <message>
        <source>The file holds a text longer than %1 KB: it is not a settings file.</source>
        <translation>The file holds a text longer than %1 KB: it is not a settings file.</translation>
    </message>
    <message>
        <source>This file is not a settings file.</source>
        <translation>This file is not a settings file.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>Transaction Aborted</source>
        <translation>Transaction Aborted</translation>
    </message>
    <message>
        <source>No transaction will be possible because all funds are currently busy or not available.</source>
        <translation>No transaction will be possible because all funds are currently busy or not available.</translation>
    </message>
    <message>
        <source>Cannot deposit %1 %2! Your balance is too low!</source>
        <translation>Cannot deposit %1 %2! Your balance is too low!</translation>
    </message>
    <message>
        <source>The minimum amount is %1 %2</source>
        <translation>The minimum amount is %1 %2</translation>
    </message>
    <message>
        <source>The maximum amount is %1 %2</source>
        <translation>The maximum amount is %1 %2</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>This amount is too high for this exchange pair.</translation>
    </message>
    <message>
        <source>Insufficient fee funds in parent wallet</source>
        <translation>Insufficient fee funds in parent wallet</translation>
    </message>
    <message>
        <source>Cannot send %1 %2, the minimum amount is %3 %2.</source>
        <translation>Cannot send %1 %2, the minimum amount is %3 %2.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>Not enough funds for this transaction.</translation>
    </message>
    <message>
        <source>You currently only have %1 %2 available to send from this wallet.</source>
        <translation>You currently only have %1 %2 available to send from this wallet.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount.</source>
        <translation>Insufficient funds for amount.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.

Lower the amount or put additional funds in this wallet.</source>
        <translation>Not enough funds for this transaction due to higher speedup fees.

Lower the amount or put additional funds in this wallet.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount. %1 wallets need to reserve %2 %1.</source>
        <translation>Insufficient funds for amount. %1 wallets need to reserve %2 %1.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.</source>
        <translation>Not enough funds for this transaction due to higher speedup fees.</translation>
    </message>
    <message>
        <source>Total amount (including current fees) in this wallet is too low for transaction.</source>
        <translation>Total amount (including current fees) in this wallet is too low for transaction.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALL</translation>
    </message>
    <message>
        <source>CONVERT ALL</source>
        <translation>CONVERT ALL</translation>
    </message>
    <message>
        <source>APPROVE ALL</source>
        <translation>APPROVE ALL</translation>
    </message>
    <message>
        <source>TRANSFER ALL (APPROVED)</source>
        <translation>TRANSFER ALL (APPROVED)</translation>
    </message>
    <message>
        <source>TRANSFER ALL</source>
        <translation>TRANSFER ALL</translation>
    </message>
    <message>
        <source>SEND ALL</source>
        <translation>SEND ALL</translation>
    </message>
    <message>
        <source>Gas limit must not be empty, enter 21000 or more!</source>
        <translation>Gas limit must not be empty, enter 21000 or more!</translation>
    </message>
    <message>
        <source>Gas limit is too low!</source>
        <translation>Gas limit is too low!</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error creating View only device. Error code: %1</source>
        <translation>Error creating View only device. Error code: %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>View only device successfully recreated.</source>
        <translation>View only device successfully recreated.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Kettara removed support for %1. You can still export your private keys to be used with other wallets. &lt;br&gt;&lt;br&gt;More details available </source>
        <translation>Kettara removed support for %1. You can still export your private keys to be used with other wallets. &lt;br&gt;&lt;br&gt;More details available </translation>
    </message>
    <message>
        <source>here</source>
        <translation>here</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>You are using an unsupported configuration and may encounter issues, please resolve this by updating your %1 to the latest version.</source>
        <translation>You are using an unsupported configuration and may encounter issues, please resolve this by updating your %1 to the latest version.</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>firmware</translation>
    </message>
    <message>
        <source>application</source>
        <translation>application</translation>
    </message>
    <message>
        <source>Unknown currency¸ (-1)</source>
        <translation>Unknown currency¸ (-1)</translation>
    </message>
    <message>
        <source>our server status page</source>
        <translation>our server status page</translation>
    </message>
    <message>
        <source>You cancelled the action.</source>
        <translation>You cancelled the action.</translation>
    </message>
    <message>
        <source>The server could not be reached. Please check your network connection or %1.</source>
        <translation>The server could not be reached. Please check your network connection or %1.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final CPU limit and has been rejected. Please adjust it.</source>
        <translation>The submitted transaction would put you over your final CPU limit and has been rejected. Please adjust it.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final RAM limit and has been rejected. Please adjust it.</source>
        <translation>The submitted transaction would put you over your final RAM limit and has been rejected. Please adjust it.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final Network limit and has been rejected. Please adjust it.</source>
        <translation>The submitted transaction would put you over your final Network limit and has been rejected. Please adjust it.</translation>
    </message>
    <message>
        <source>The EOS node is overloaded, please try this transaction again later.</source>
        <translation>The EOS node is overloaded, please try this transaction again later.</translation>
    </message>
    <message>
        <source>Your Kettara was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt.</source>
        <translation>Your Kettara was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt.</translation>
    </message>
    <message>
        <source>Something went wrong while preparing the update. Please check your internet connection and try again or contact support if this persists</source>
        <translation>Something went wrong while preparing the update. Please check your internet connection and try again or contact support if this persists</translation>
    </message>
    <message>
        <source>The server took too long to respond with the update data. Please try again later.</source>
        <translation>The server took too long to respond with the update data. Please try again later.</translation>
    </message>
    <message>
        <source>You cancelled the update download.</source>
        <translation>You cancelled the update download.</translation>
    </message>
    <message>
        <source>Something went wrong while downloading the update. Please try again later or contact support if this persists.</source>
        <translation>Something went wrong while downloading the update. Please try again later or contact support if this persists.</translation>
    </message>
    <message>
        <source>There was and error while restoring from the backup. Please check the SD card.</source>
        <translation>There was and error while restoring from the backup. Please check the SD card.</translation>
    </message>
    <message>
        <source>Your device is behaving maliciously, please do not continue using it and follow the instructions on </source>
        <translation>Your device is behaving maliciously, please do not continue using it and follow the instructions on </translation>
    </message>
    <message>
        <source> this webpage</source>
        <translation> this webpage</translation>
    </message>
    <message>
        <source>The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete.</source>
        <translation>The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete.</translation>
    </message>
    <message>
        <source>Gas limit and/or Gas price is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>Gas limit and/or Gas price is too low, your transaction was rejected and your funds are untouched.</translation>
    </message>
    <message>
        <source>The transaction fee is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>The transaction fee is too low, your transaction was rejected and your funds are untouched.</translation>
    </message>
    <message>
        <source>The transaction was rejected for insufficient funds, your funds are untouched.</source>
        <translation>The transaction was rejected for insufficient funds, your funds are untouched.</translation>
    </message>
    <message>
        <source>You are sending more than is available.</source>
        <translation>You are sending more than is available.</translation>
    </message>
    <message>
        <source>Destination tag is required.</source>
        <translation>Destination tag is required.</translation>
    </message>
    <message>
        <source>A wallet with that private key already exists!</source>
        <translation>A wallet with that private key already exists!</translation>
    </message>
    <message>
        <source>The SD card could not be found. Please check that the SD card is properly inserted.</source>
        <translation>The SD card could not be found. Please check that the SD card is properly inserted.</translation>
    </message>
    <message>
        <source>Error creating backup. Your SD card might be damaged or corrupted.</source>
        <translation>Error creating backup. Your SD card might be damaged or corrupted.</translation>
    </message>
    <message>
        <source>Error creating backup. Kettara cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32.</source>
        <translation>Error creating backup. Kettara cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32.</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.</source>
        <translation>This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.</translation>
    </message>
    <message>
        <source>The exchange could could not be reached, please try again later.</source>
        <translation>The exchange could could not be reached, please try again later.</translation>
    </message>
    <message>
        <source>The wallet password or PIN was incorrect.</source>
        <translation>The wallet password or PIN was incorrect.</translation>
    </message>
    <message>
        <source>The SD card was removed during the operation.</source>
        <translation>The SD card was removed during the operation.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because the original transaction has already successfully completed.</source>
        <translation>Can&apos;t create speed up transaction because the original transaction has already successfully completed.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because of missing data. Try again in a couple of minutes.</source>
        <translation>Can&apos;t create speed up transaction because of missing data. Try again in a couple of minutes.</translation>
    </message>
    <message>
        <source>This amount is too high for this transaction, please try again with a lower amount.</source>
        <translation>This amount is too high for this transaction, please try again with a lower amount.</translation>
    </message>
    <message>
        <source>Wrong parameters!</source>
        <translation>Wrong parameters!</translation>
    </message>
    <message>
        <source>You cancelled the action on your device.</source>
        <translation>You cancelled the action on your device.</translation>
    </message>
    <message>
        <source>There was an error when copying your wallet (id: %1)</source>
        <translation>There was an error when copying your wallet (id: %1)</translation>
    </message>
    <message>
        <source>You took too long to confirm the action on your device.</source>
        <translation>You took too long to confirm the action on your device.</translation>
    </message>
    <message>
        <source>Device didn&apos;t respond in time.</source>
        <translation>Device didn&apos;t respond in time.</translation>
    </message>
    <message>
        <source>Wrong password or PIN. Please try again.</source>
        <translation>Wrong password or PIN. Please try again.</translation>
    </message>
    <message>
        <source>Internal Error. Please contact support and tell them what you were doing and give them this information: %1 0x%2</source>
        <translation>Internal Error. Please contact support and tell them what you were doing and give them this information: %1 0x%2</translation>
    </message>
    <message>
        <source>CRITICAL ALERT</source>
        <translation>CRITICAL ALERT</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>I ACKNOWLEDGE</source>
        <translation>I ACKNOWLEDGE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Compatibility Segwit (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Bitcoin Cash New format</source>
        <translation>Bitcoin Cash New format</translation>
    </message>
    <message>
        <source>Legacy (P2PKH)</source>
        <translation>Legacy (P2PKH)</translation>
    </message>
    <message>
        <source>Native Segwit Pubkey Hash (P2WPKH)</source>
        <translation>Native Segwit Pubkey Hash (P2WPKH)</translation>
    </message>
    <message>
        <source>Byron</source>
        <translation>Byron</translation>
    </message>
    <message>
        <source>Shelley</source>
        <translation>Shelley</translation>
    </message>
    <message>
        <source>XAddress</source>
        <translation>XAddress</translation>
    </message>
    <message>
        <source>Solana</source>
        <translation>Solana</translation>
    </message>
    <message>
        <source>Solana Token</source>
        <translation>Solana Token</translation>
    </message>
    <message>
        <source>Velas Legacy</source>
        <translation>Velas Legacy</translation>
    </message>
    <message>
        <source>Unknown Type(%1)</source>
        <translation>Unknown Type(%1)</translation>
    </message>
    <message>
        <source>Kettara is built with the following open-source software, fonts and pictures. Their notices and licences follow.</source>
        <translation>Kettara is built with the following open-source software, fonts and pictures. Their notices and licences follow.</translation>
    </message>
    <message>
        <source>Kettara End-User Licence Agreement</source>
        <translation>Kettara End-User Licence Agreement</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>This agreement is between Halvern (&quot;we&quot;) and you, the user of the Kettara hardware wallet and of this program. It lets you use the program with your Kettara. The program never holds your private keys: they stay on your device, and every transaction is confirmed on the device itself. Keep your backups and PINs safe; nobody, including us, can recover them for you.</source>
        <translation>This agreement is between Halvern (&quot;we&quot;) and you, the user of the Kettara hardware wallet and of this program. It lets you use the program with your Kettara. The program never holds your private keys: they stay on your device, and every transaction is confirmed on the device itself. Keep your backups and PINs safe; nobody, including us, can recover them for you.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Agreement</translation>
    </message>
    <message>
        <source>By installing or using the program you accept this agreement. If you do not accept it, do not install or use the program.</source>
        <translation>By installing or using the program you accept this agreement. If you do not accept it, do not install or use the program.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>We grant you a personal, non-exclusive, non-transferable licence to install and use the program on computers you own or control, for use with Kettara devices.</source>
        <translation>We grant you a personal, non-exclusive, non-transferable licence to install and use the program on computers you own or control, for use with Kettara devices.</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>Restrictions</translation>
    </message>
    <message>
        <source>You may not sell, rent or sublicense the program, remove its notices, or use it to break the law or to harm others. The open-source parts of the program remain under their own licences, which this agreement does not limit.</source>
        <translation>You may not sell, rent or sublicense the program, remove its notices, or use it to break the law or to harm others. The open-source parts of the program remain under their own licences, which this agreement does not limit.</translation>
    </message>
    <message>
        <source>Privacy notices</source>
        <translation>Privacy notices</translation>
    </message>
    <message>
        <source>To show balances, rates and history, the program asks our services and public block-chain services about the addresses of your wallets. It sends no private key, password or PIN. A debug log is sent to our support only when you choose to send it.</source>
        <translation>To show balances, rates and history, the program asks our services and public block-chain services about the addresses of your wallets. It sends no private key, password or PIN. A debug log is sent to our support only when you choose to send it.</translation>
    </message>
    <message>
        <source>Open-source notices</source>
        <translation>Open-source notices</translation>
    </message>
    <message>
        <source>The program includes open-source software, fonts and pictures. Their notices and licences are listed under Licences in the settings.</source>
        <translation>The program includes open-source software, fonts and pictures. Their notices and licences are listed under Licences in the settings.</translation>
    </message>
    <message>
        <source>Intellectual property notices</source>
        <translation>Intellectual property notices</translation>
    </message>
    <message>
        <source>The program, its name and its logos belong to Halvern or its licensors. Names of currencies and services belong to their owners.</source>
        <translation>The program, its name and its logos belong to Halvern or its licensors. Names of currencies and services belong to their owners.</translation>
    </message>
    <message>
        <source>Disclaimers and limitations of liability</source>
        <translation>Disclaimers and limitations of liability</translation>
    </message>
    <message>
        <source>The program is provided as it is, without warranties of any kind, as far as the law allows. Crypto-currency transactions cannot be undone; check every address and amount on your device before you confirm. As far as the law allows, we are not liable for lost funds, lost profits or indirect damages arising from the use of the program.</source>
        <translation>The program is provided as it is, without warranties of any kind, as far as the law allows. Crypto-currency transactions cannot be undone; check every address and amount on your device before you confirm. As far as the law allows, we are not liable for lost funds, lost profits or indirect damages arising from the use of the program.</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>If a part of this agreement is found unenforceable, the rest remains in force. We may update this agreement with new versions of the program; the program shows the new text for your acceptance.</source>
        <translation>If a part of this agreement is found unenforceable, the rest remains in force. We may update this agreement with new versions of the program; the program shows the new text for your acceptance.</translation>
    </message>
    <message>
        <source>The gas price of this transaction is 0, so it was not given to your device to sign. Choose a gas price above 0 and try again.</source>
        <translation>The gas price of this transaction is 0, so it was not given to your device to sign. Choose a gas price above 0 and try again.</translation>
    </message>
    <message>
        <source>The fee of this transaction is 0, so it was not given to your device to sign. Choose a fee above 0 and try again.</source>
        <translation>The fee of this transaction is 0, so it was not given to your device to sign. Choose a fee above 0 and try again.</translation>
    </message>
    <message>
        <source>The answer of your device could not be read, so nothing was sent. Please try again.</source>
        <translation>The answer of your device could not be read, so nothing was sent. Please try again.</translation>
    </message>
    <message>
        <source>The server could not be reached, so it is not known whether the signed transaction was sent. Look at the wallet&apos;s transactions before you send again, and check your network connection or %1.</source>
        <translation>The server could not be reached, so it is not known whether the signed transaction was sent. Look at the wallet&apos;s transactions before you send again, and check your network connection or %1.</translation>
    </message>
    <message>
        <source>The server answered with an error, so the signed transaction was not sent: nothing was paid or replaced. Please try again later, or check %1.</source>
        <translation>The server answered with an error, so the signed transaction was not sent: nothing was paid or replaced. Please try again later, or check %1.</translation>
    </message>
    <message>
        <source>The server answered with an error. Please try again later, or check %1.</source>
        <translation>The server answered with an error. Please try again later, or check %1.</translation>
    </message>
    <message>
        <source>The server could not be reached, so the signed transaction was not sent: nothing was paid or replaced. Please check your network connection or %1.</source>
        <translation>The server could not be reached, so the signed transaction was not sent: nothing was paid or replaced. Please check your network connection or %1.</translation>
    </message>
    <message>
        <source>The network refused the transaction, so nothing was paid or replaced: %1</source>
        <translation>The network refused the transaction, so nothing was paid or replaced: %1</translation>
    </message>
</context>
<context>
    <name>Handlers</name>
    <message>
        <source>Wallet password</source>
        <translation>Wallet password</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Enter the password to verify that the wallet password and pin are correct.</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Verify wallet</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Device action required</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Click here for more info about %1</source>
        <translation>Click here for more info about %1</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>%1 network</translation>
    </message>
    <message>
        <source>Customized %1 network settings!</source>
        <translation>Customized %1 network settings!</translation>
    </message>
    <message>
        <source>Details not available.</source>
        <translation>Details not available.</translation>
    </message>
    <message>
        <source>24H range</source>
        <translation>24H range</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Market cap</translation>
    </message>
    <message>
        <source>24 hour trading volume</source>
        <translation>24 hour trading volume</translation>
    </message>
    <message>
        <source>Fully diluted valuation</source>
        <translation>Fully diluted valuation</translation>
    </message>
    <message>
        <source>Circulating supply</source>
        <translation>Circulating supply</translation>
    </message>
    <message>
        <source>Total supply</source>
        <translation>Total supply</translation>
    </message>
    <message>
        <source>%1 price chart (%2)</source>
        <translation>%1 price chart (%2)</translation>
    </message>
    <message>
        <source>Last updated %2. Currency %1</source>
        <translation>Last updated %2. Currency %1</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24h</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Provided By %1</source>
        <translation>Provided By %1</translation>
    </message>
</context>
<context>
    <name>Init</name>
    <message>
        <source>Tx ID: </source>
        <translation>Tx ID: </translation>
    </message>
    <message>
        <source>%3: %1
(%2)</source>
        <translation>%3: %1
(%2)</translation>
    </message>
    <message>
        <source>%2: %1</source>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>Abstain from voting</source>
        <translation>Abstain from voting</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>No confidence vote</translation>
    </message>
    <message>
        <source>Vote for dRep
%1</source>
        <translation>Vote for dRep
%1</translation>
    </message>
</context>
<context>
    <name>KtBackup</name>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>DEVICE ACTION REQUIRED</translation>
    </message>
    <message>
        <source>Please follow the instructions on your device to continue the backup.</source>
        <translation>Please follow the instructions on your device to continue the backup.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Backup Failed</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>Your backup failed with an error: %1</translation>
    </message>
    <message>
        <source>Update View only device?</source>
        <translation>Update View only device?</translation>
    </message>
    <message>
        <source>View only device was detected. Do you want to update it to reflect current backup?</source>
        <translation>View only device was detected. Do you want to update it to reflect current backup?</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Enter your new password for View only mode. This password will be used to unlock your device in View only mode.</source>
        <translation>Enter your new password for View only mode. This password will be used to unlock your device in View only mode.</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>Backup name</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Please pick a name for your backup</translation>
    </message>
    <message>
        <source>GENERATING BACKUP</source>
        <translation>GENERATING BACKUP</translation>
    </message>
    <message>
        <source>Please wait ... </source>
        <translation>Please wait ... </translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Backup Successful</translation>
    </message>
    <message>
        <source>Your backup completed successfully.</source>
        <translation>Your backup completed successfully.</translation>
    </message>
    <message>
        <source>Your backup completed successfully. Please remove the MicroSD card from the Kettara and store it someplace safe. Remember that the encryption on the MicroSD is only as strong as your password/PIN combination!</source>
        <translation>Your backup completed successfully. Please remove the MicroSD card from the Kettara and store it someplace safe. Remember that the encryption on the MicroSD is only as strong as your password/PIN combination!</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD Card</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to an &lt;b&gt;SD card&lt;/b&gt;. Before you backup, make sure your Kettara has an SD card inserted.</source>
        <translation>Backs up your ENCRYPTED wallet data to an &lt;b&gt;SD card&lt;/b&gt;. Before you backup, make sure your Kettara has an SD card inserted.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL&lt;/b&gt; mark your wallets as backed up.</source>
        <translation>This &lt;b&gt;WILL&lt;/b&gt; mark your wallets as backed up.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to a series of &lt;b&gt;QR codes&lt;/b&gt;. Once printed these can be stored in a secure location.</source>
        <translation>Backs up your ENCRYPTED wallet data to a series of &lt;b&gt;QR codes&lt;/b&gt;. Once printed these can be stored in a secure location.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL NOT&lt;/b&gt; mark your wallets as backed up. </source>
        <translation>This &lt;b&gt;WILL NOT&lt;/b&gt; mark your wallets as backed up. </translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Read more</translation>
    </message>
</context>
<context>
    <name>KtComboBoxSearch</name>
    <message>
        <source>Type here to search</source>
        <translation>Type here to search</translation>
    </message>
</context>
<context>
    <name>KtCurrencies</name>
    <message>
        <source>Unknown ID: 0x</source>
        <translation>Unknown ID: 0x</translation>
    </message>
</context>
<context>
    <name>KtCustomNetworksSettings</name>
    <message>
        <source>Editing %1</source>
        <translation>Editing %1</translation>
    </message>
    <message>
        <source>Chain ID shouldn&apos;t be empty!</source>
        <translation>Chain ID shouldn&apos;t be empty!</translation>
    </message>
    <message>
        <source>Chain ID is too large!</source>
        <translation>Chain ID is too large!</translation>
    </message>
    <message>
        <source>Network name shouldn&apos;t be empty!</source>
        <translation>Network name shouldn&apos;t be empty!</translation>
    </message>
    <message>
        <source>RPC URL shouldn&apos;t be empty!</source>
        <translation>RPC URL shouldn&apos;t be empty!</translation>
    </message>
    <message>
        <source>Symbol shouldn&apos;t be empty!</source>
        <translation>Symbol shouldn&apos;t be empty!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be empty!</source>
        <translation>Decimal places shouldn&apos;t be empty!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be more than 77!</source>
        <translation>Decimal places shouldn&apos;t be more than 77!</translation>
    </message>
    <message>
        <source>Network with this chain ID already exists!</source>
        <translation>Network with this chain ID already exists!</translation>
    </message>
    <message>
        <source>Invalid number of decimals.</source>
        <translation>Invalid number of decimals.</translation>
    </message>
    <message>
        <source>RPC URL is invalid!</source>
        <translation>RPC URL is invalid!</translation>
    </message>
    <message>
        <source>Chain ID is invalid! RPC returned ID %1.</source>
        <translation>Chain ID is invalid! RPC returned ID %1.</translation>
    </message>
    <message>
        <source>API key is invalid!</source>
        <translation>API key is invalid!</translation>
    </message>
    <message>
        <source>Warning: explorer URL is invalid! Only basic wallet info will be available.</source>
        <translation>Warning: explorer URL is invalid! Only basic wallet info will be available.</translation>
    </message>
    <message>
        <source>Network successfully added.</source>
        <translation>Network successfully added.</translation>
    </message>
    <message>
        <source>Network successfully updated.</source>
        <translation>Network successfully updated.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCESS</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>An error has occured, please contact support and give them this information: 0x%1</source>
        <translation>An error has occured, please contact support and give them this information: 0x%1</translation>
    </message>
    <message>
        <source>(modified)</source>
        <translation>(modified)</translation>
    </message>
    <message>
        <source>(predefined)</source>
        <translation>(predefined)</translation>
    </message>
    <message>
        <source>Network settings successfully reset.</source>
        <translation>Network settings successfully reset.</translation>
    </message>
    <message>
        <source>Remove %1 Network</source>
        <translation>Remove %1 Network</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this network? This will also remove all custom token definitions on this network.</source>
        <translation>Are you sure you want to remove this network? This will also remove all custom token definitions on this network.</translation>
    </message>
    <message>
        <source>Network successfully removed.</source>
        <translation>Network successfully removed.</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Select network</translation>
    </message>
    <message>
        <source>Add new custom network</source>
        <translation>Add new custom network</translation>
    </message>
    <message>
        <source>Adding new custom network</source>
        <translation>Adding new custom network</translation>
    </message>
    <message>
        <source>Chain ID (required):</source>
        <translation>Chain ID (required):</translation>
    </message>
    <message>
        <source>Can&apos;t change value on predefined network</source>
        <translation>Can&apos;t change value on predefined network</translation>
    </message>
    <message>
        <source>Please enter Chain ID here, only numbers, no white spaces!</source>
        <translation>Please enter Chain ID here, only numbers, no white spaces!</translation>
    </message>
    <message>
        <source>Search EVM networks</source>
        <translation>Search EVM networks</translation>
    </message>
    <message>
        <source>Enter Network name/Chain ID</source>
        <translation>Enter Network name/Chain ID</translation>
    </message>
    <message>
        <source>Include Testnets</source>
        <translation>Include Testnets</translation>
    </message>
    <message>
        <source>Test network</source>
        <translation>Test network</translation>
    </message>
    <message>
        <source>Deprecated network</source>
        <translation>Deprecated network</translation>
    </message>
    <message>
        <source>Incubating network</source>
        <translation>Incubating network</translation>
    </message>
    <message>
        <source>Network name (required):</source>
        <translation>Network name (required):</translation>
    </message>
    <message>
        <source>Please enter network name here</source>
        <translation>Please enter network name here</translation>
    </message>
    <message>
        <source>RPC URL (required):</source>
        <translation>RPC URL (required):</translation>
    </message>
    <message>
        <source>Leave empty to use default RPC URL</source>
        <translation>Leave empty to use default RPC URL</translation>
    </message>
    <message>
        <source>Please enter RPC URL here</source>
        <translation>Please enter RPC URL here</translation>
    </message>
    <message>
        <source>Select RPC URL</source>
        <translation>Select RPC URL</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Response time</translation>
    </message>
    <message>
        <source>RPC blockheight not up to date.</source>
        <translation>RPC blockheight not up to date.</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Unreachable</translation>
    </message>
    <message>
        <source>Symbol (required):</source>
        <translation>Symbol (required):</translation>
    </message>
    <message>
        <source>Please enter symbol here</source>
        <translation>Please enter symbol here</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimal places:</translation>
    </message>
    <message>
        <source>Please enter decimal places here</source>
        <translation>Please enter decimal places here</translation>
    </message>
    <message>
        <source>Explorer URL (optional):</source>
        <translation>Explorer URL (optional):</translation>
    </message>
    <message>
        <source>Leave empty to use default explorer URL</source>
        <translation>Leave empty to use default explorer URL</translation>
    </message>
    <message>
        <source>Please enter explorer URL here</source>
        <translation>Please enter explorer URL here</translation>
    </message>
    <message>
        <source>API key (optional):</source>
        <translation>API key (optional):</translation>
    </message>
    <message>
        <source>Please enter %1API key here, if you have it</source>
        <translation>Please enter %1API key here, if you have it</translation>
    </message>
    <message>
        <source>Update network</source>
        <translation>Update network</translation>
    </message>
    <message>
        <source>Save network</source>
        <translation>Save network</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Reset to defaults</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KtCustomTokens</name>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Contract address</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Token address</translation>
    </message>
    <message>
        <source>No wallets detected</source>
        <translation>No wallets detected</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Select network</translation>
    </message>
    <message>
        <source>Selected network</source>
        <translation>Selected network</translation>
    </message>
    <message>
        <source>Select token type</source>
        <translation>Select token type</translation>
    </message>
    <message>
        <source>Selected token type</source>
        <translation>Selected token type</translation>
    </message>
    <message>
        <source>Select token</source>
        <translation>Select token</translation>
    </message>
    <message>
        <source>Selected token</source>
        <translation>Selected token</translation>
    </message>
    <message>
        <source>Add new custom %1 token</source>
        <translation>Add new custom %1 token</translation>
    </message>
    <message>
        <source>Please enter %1 here</source>
        <translation>Please enter %1 here</translation>
    </message>
    <message>
        <source>Searching for symbol information...</source>
        <translation>Searching for symbol information...</translation>
    </message>
    <message>
        <source>Searching for contract information...</source>
        <translation>Searching for contract information...</translation>
    </message>
    <message>
        <source>The following information was auto-obtained from the blockchain:</source>
        <translation>The following information was auto-obtained from the blockchain:</translation>
    </message>
    <message>
        <source>Some fields could not be auto-obtained, please enter that information manually.</source>
        <translation>Some fields could not be auto-obtained, please enter that information manually.</translation>
    </message>
    <message>
        <source>Could not fetch contract data, please enter information manually.</source>
        <translation>Could not fetch contract data, please enter information manually.</translation>
    </message>
    <message>
        <source>Unsupported token type.</source>
        <translation>Unsupported token type.</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimal places:</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>Full name:</translation>
    </message>
    <message>
        <source>Short name / Ticker:</source>
        <translation>Short name / Ticker:</translation>
    </message>
    <message>
        <source>A token with that name already exists.</source>
        <translation>A token with that name already exists.</translation>
    </message>
    <message>
        <source>Invalid number of decimals.</source>
        <translation>Invalid number of decimals.</translation>
    </message>
    <message>
        <source>A token with that Short Name/Ticker already exists.</source>
        <translation>A token with that Short Name/Ticker already exists.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An unknown error has occured, please contact support and give them this information: 0x%1</source>
        <translation>An unknown error has occured, please contact support and give them this information: 0x%1</translation>
    </message>
    <message>
        <source>Adding new token</source>
        <translation>Adding new token</translation>
    </message>
    <message>
        <source>Editing: %1</source>
        <translation>Editing: %1</translation>
    </message>
    <message>
        <source>That is not a valid %1 %2.</source>
        <translation>That is not a valid %1 %2.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Custom token definitions</translation>
    </message>
    <message>
        <source>No wallets of this type exist.</source>
        <translation>No wallets of this type exist.</translation>
    </message>
    <message>
        <source>This token type is not supported.</source>
        <translation>This token type is not supported.</translation>
    </message>
    <message>
        <source>Token deprecated!</source>
        <translation>Token deprecated!</translation>
    </message>
    <message>
        <source>It seems this token is deprecated and no longer in use or it has moved to it&apos;s own blockchain!</source>
        <translation>It seems this token is deprecated and no longer in use or it has moved to it&apos;s own blockchain!</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Click here</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> for more information.</translation>
    </message>
    <message>
        <source>Would you like to continue regardless?</source>
        <translation>Would you like to continue regardless?</translation>
    </message>
    <message>
        <source>Please enter the number of decimal places</source>
        <translation>Please enter the number of decimal places</translation>
    </message>
    <message>
        <source>Invalid number of decimal places</source>
        <translation>Invalid number of decimal places</translation>
    </message>
    <message>
        <source>Please enter the full name</source>
        <translation>Please enter the full name</translation>
    </message>
    <message>
        <source>Please enter the short name</source>
        <translation>Please enter the short name</translation>
    </message>
    <message>
        <source>Please first select token network</source>
        <translation>Please first select token network</translation>
    </message>
    <message>
        <source>Custom token created successfully.</source>
        <translation>Custom token created successfully.</translation>
    </message>
    <message>
        <source>Custom token saved successfully.</source>
        <translation>Custom token saved successfully.</translation>
    </message>
    <message>
        <source>internal error TZVR -1</source>
        <translation>internal error TZVR -1</translation>
    </message>
    <message>
        <source>Already exists!</source>
        <translation>Already exists!</translation>
    </message>
    <message>
        <source>A token with this contract address already exists named &apos;%1&apos;.

 Would you like to enable it instead?</source>
        <translation>A token with this contract address already exists named &apos;%1&apos;.

 Would you like to enable it instead?</translation>
    </message>
    <message>
        <source>Token %1 was enabled</source>
        <translation>Token %1 was enabled</translation>
    </message>
    <message>
        <source>A token with this contract address already exists!</source>
        <translation>A token with this contract address already exists!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Token %1 was not enabled</source>
        <translation>Token %1 was not enabled</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remove %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later.</source>
        <translation>Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later.</translation>
    </message>
    <message>
        <source>Token successfully removed.</source>
        <translation>Token successfully removed.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>Auto detect</translation>
    </message>
    <message>
        <source>Searching for new token definitions... please wait!</source>
        <translation>Searching for new token definitions... please wait!</translation>
    </message>
    <message>
        <source>No new custom token definitions were found.</source>
        <translation>No new custom token definitions were found.</translation>
    </message>
    <message>
        <source>Select network first</source>
        <translation>Select network first</translation>
    </message>
    <message>
        <source>Automatic detection not available on %1 network</source>
        <translation>Automatic detection not available on %1 network</translation>
    </message>
    <message>
        <source>Save Token</source>
        <translation>Save Token</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Native</translation>
    </message>
</context>
<context>
    <name>KtDataView</name>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>INVALID ACCOUNT NAME!</source>
        <translation>INVALID ACCOUNT NAME!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>No stake pools available! Please try again later.</translation>
    </message>
    <message>
        <source>The wallet is no longer on the device.</source>
        <translation>The wallet is no longer on the device.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Device action required</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Kettara</source>
        <translation>Confirm the new wallet name on your Kettara</translation>
    </message>
    <message>
        <source>Collection: %1</source>
        <translation>Collection: %1</translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Collection name: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>Collection ID: </translation>
    </message>
    <message>
        <source>You haven&apos;t selected a delegate type for this KtListView or it doesn&apos;t exists!</source>
        <translation>You haven&apos;t selected a delegate type for this KtListView or it doesn&apos;t exists!</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>%1 network</translation>
    </message>
</context>
<context>
    <name>KtEditMenu</name>
    <message>
        <source>Cut %1</source>
        <translation>Cut %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copy %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>Paste %1</translation>
    </message>
</context>
<context>
    <name>KtExportSettings</name>
    <message>
        <source>Please choose which settings do you wish to export:</source>
        <translation>Please choose which settings do you wish to export:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Custom tokens</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Custom networks</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Shown/Hidden currencies</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>View only device</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Select at leat one setting type to export</source>
        <translation>Select at leat one setting type to export</translation>
    </message>
    <message>
        <source>Generate QRs</source>
        <translation>Generate QRs</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Error creating export data. (DD %1)</source>
        <translation>Error creating export data. (DD %1)</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Please choose a file</translation>
    </message>
    <message>
        <source>Kettara Settings (*.kettaraSettings)</source>
        <translation>Kettara Settings (*.kettaraSettings)</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCESS</translation>
    </message>
    <message>
        <source>Settings file has been saved.</source>
        <translation>Settings file has been saved.</translation>
    </message>
    <message>
        <source>Saving settings file has failed.</source>
        <translation>Saving settings file has failed.</translation>
    </message>
</context>
<context>
    <name>KtFiatCurrencies</name>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>US dollar</source>
        <translation>US dollar</translation>
    </message>
    <message>
        <source>Japanese yen</source>
        <translation>Japanese yen</translation>
    </message>
    <message>
        <source>Chinese yuan</source>
        <translation>Chinese yuan</translation>
    </message>
    <message>
        <source>Russian ruble</source>
        <translation>Russian ruble</translation>
    </message>
    <message>
        <source>Swiss franc</source>
        <translation>Swiss franc</translation>
    </message>
    <message>
        <source>Australian dollar</source>
        <translation>Australian dollar</translation>
    </message>
    <message>
        <source>Canadian dollar</source>
        <translation>Canadian dollar</translation>
    </message>
    <message>
        <source>Indian rupee</source>
        <translation>Indian rupee</translation>
    </message>
    <message>
        <source>Hong Kong dollar</source>
        <translation>Hong Kong dollar</translation>
    </message>
    <message>
        <source>South Korean won</source>
        <translation>South Korean won</translation>
    </message>
    <message>
        <source>South African rand</source>
        <translation>South African rand</translation>
    </message>
    <message>
        <source>Mexican peso</source>
        <translation>Mexican peso</translation>
    </message>
    <message>
        <source>Singapore dollar</source>
        <translation>Singapore dollar</translation>
    </message>
    <message>
        <source>Turkish lira</source>
        <translation>Turkish lira</translation>
    </message>
    <message>
        <source>Brazilian real</source>
        <translation>Brazilian real</translation>
    </message>
    <message>
        <source>Pound sterling</source>
        <translation>Pound sterling</translation>
    </message>
    <message>
        <source>New Zealand dollar</source>
        <translation>New Zealand dollar</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>KtImportSettings</name>
    <message>
        <source>Your settings were imported successfully!</source>
        <translation>Your settings were imported successfully!</translation>
    </message>
    <message>
        <source>Importing data... please wait!</source>
        <translation>Importing data... please wait!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Enter your new password for View only device. This password will be used to unlock your View only device.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Restores your exported settings from a file.</source>
        <translation>Restores your exported settings from a file.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your settings from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Restores your settings from a series of printed QR codes. You will need access to a camera or photos of the pages.</translation>
    </message>
    <message>
        <source>The following settings can be imported:</source>
        <translation>The following settings can be imported:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Import file doesn&apos;t contain data of this setting type</source>
        <translation>Import file doesn&apos;t contain data of this setting type</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Custom tokens</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Custom networks</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Shown/Hidden currencies</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>View only device</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.</translation>
    </message>
    <message>
        <source>IMPORTED %1/%2</source>
        <translation>IMPORTED %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Scan or import at least one image to view missing parts.</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>You will need to scan all the parts. This one is still missing.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>No suitable data detected</source>
        <translation>No suitable data detected</translation>
    </message>
    <message>
        <source>Select at leat one setting type to import</source>
        <translation>Select at leat one setting type to import</translation>
    </message>
    <message>
        <source>Load from image</source>
        <translation>Load from image</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Please choose a file</translation>
    </message>
    <message>
        <source>Kettara Settings (*.kettaraSettings)</source>
        <translation>Kettara Settings (*.kettaraSettings)</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Please choose a file containing QR Codes</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Error importing settings data. (File %1)</source>
        <translation>Error importing settings data. (File %1)</translation>
    </message>
</context>
<context>
    <name>KtNativeEventFilter</name>
    <message>
        <source>Select folder to save the files in</source>
        <translation>Select folder to save the files in</translation>
    </message>
</context>
<context>
    <name>KtPopup</name>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>More info</translation>
    </message>
</context>
<context>
    <name>KtPreferences</name>
    <message>
        <source>Don&apos;t use</source>
        <translation>Don&apos;t use</translation>
    </message>
    <message>
        <source>Always use</source>
        <translation>Always use</translation>
    </message>
    <message>
        <source>Use for current session</source>
        <translation>Use for current session</translation>
    </message>
    <message>
        <source>Wipe &amp; Don&apos;t use</source>
        <translation>Wipe &amp; Don&apos;t use</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>Currently N/A</source>
        <translation>Currently N/A</translation>
    </message>
    <message>
        <source>Update firmware first</source>
        <translation>Update firmware first</translation>
    </message>
    <message>
        <source>Set up in OS</source>
        <translation>Set up in OS</translation>
    </message>
    <message>
        <source>Legacy (P2PKH)</source>
        <translation>Legacy (P2PKH)</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Compatibility Segwit (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Native Segwit Pubkey Hash (P2WPKH)</source>
        <translation>Native Segwit Pubkey Hash (P2WPKH)</translation>
    </message>
    <message>
        <source>Select theme</source>
        <translation>Select theme</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>Comparison fiat</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>AI Translated</source>
        <translation>AI Translated</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>Use biometry</translation>
    </message>
    <message>
        <source>By enabling biometric authentication (such as Touch ID, Face ID on macOS or Windows Hello on Windows), you consent to using your device’s built-in biometric security features to securely store and access your passwords.&lt;br&gt;</source>
        <translation>By enabling biometric authentication (such as Touch ID, Face ID on macOS or Windows Hello on Windows), you consent to using your device’s built-in biometric security features to securely store and access your passwords.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your biometric data (fingerprint, facial recognition) is never shared with us and remains securely stored on your device.</source>
        <translation>Your biometric data (fingerprint, facial recognition) is never shared with us and remains securely stored on your device.</translation>
    </message>
    <message>
        <source>This feature enhances security by allowing only you to access your stored credentials.</source>
        <translation>This feature enhances security by allowing only you to access your stored credentials.</translation>
    </message>
    <message>
        <source>You can disable biometric authentication at any time in your system settings or Kettara Desktop Application.</source>
        <translation>You can disable biometric authentication at any time in your system settings or Kettara Desktop Application.</translation>
    </message>
    <message>
        <source>By proceeding, you acknowledge and agree to use biometric authentication for password storage on this device.</source>
        <translation>By proceeding, you acknowledge and agree to use biometric authentication for password storage on this device.</translation>
    </message>
    <message>
        <source>Consent needed</source>
        <translation>Consent needed</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Consent</translation>
    </message>
    <message>
        <source>I don&apos;t consent</source>
        <translation>I don&apos;t consent</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>This will erase all currently stored biometry protected passwords and disable biometry! &lt;br&gt;&lt;br&gt;Are you sure?</source>
        <translation>This will erase all currently stored biometry protected passwords and disable biometry! &lt;br&gt;&lt;br&gt;Are you sure?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Advanced mode:</source>
        <translation>Advanced mode:</translation>
    </message>
    <message>
        <source>Bitcoin address type used</source>
        <translation>Bitcoin address type used</translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio:</source>
        <translation>Show currencies with no funds in portfolio:</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets:</source>
        <translation>Count in the balance of hidden wallets:</translation>
    </message>
    <message>
        <source>Automatic update check:</source>
        <translation>Automatic update check:</translation>
    </message>
    <message>
        <source>Enable WalletConnect:</source>
        <translation>Enable WalletConnect:</translation>
    </message>
    <message>
        <source>Enable wallet name lookups:</source>
        <translation>Enable wallet name lookups:</translation>
    </message>
    <message>
        <source>Show banners on main screen:</source>
        <translation>Show banners on main screen:</translation>
    </message>
    <message>
        <source>Text zoom factor:</source>
        <translation>Text zoom factor:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>Confirmations until accepted:</source>
        <translation>Confirmations until accepted:</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Confirmations: </translation>
    </message>
    <message>
        <source>Warn me if fee exceeds:</source>
        <translation>Warn me if fee exceeds:</translation>
    </message>
    <message>
        <source>Amount: </source>
        <translation>Amount: </translation>
    </message>
    <message>
        <source>Inactivity auto log out after:</source>
        <translation>Inactivity auto log out after:</translation>
    </message>
    <message>
        <source>Minutes: </source>
        <translation>Minutes: </translation>
    </message>
    <message>
        <source>Log events on next application start:</source>
        <translation>Log events on next application start:</translation>
    </message>
    <message>
        <source>Select log folder:</source>
        <translation>Select log folder:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Open log folder:</source>
        <translation>Open log folder:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Send log file to Kettara support:</source>
        <translation>Send log file to Kettara support:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
</context>
<context>
    <name>KtQuickFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file&apos;s name.</source>
        <translation>%1 is a folder: type a file&apos;s name.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 ends with a slash, so it names a folder: type a file&apos;s name.</source>
        <translation>%1 ends with a slash, so it names a folder: type a file&apos;s name.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 is a file, not a folder.</translation>
    </message>
</context>
<context>
    <name>KtRemoveBackup</name>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? &lt;br&gt;&lt;br&gt;This operation can not be undone!</source>
        <translation>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? &lt;br&gt;&lt;br&gt;This operation can not be undone!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Device action required</translation>
    </message>
    <message>
        <source>Confirm removing backup(s) on your Kettara.</source>
        <translation>Confirm removing backup(s) on your Kettara.</translation>
    </message>
    <message>
        <source>Failed to delete the following backups:</source>
        <translation>Failed to delete the following backups:</translation>
    </message>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Unnamed Backup)</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCESS</translation>
    </message>
    <message>
        <source>All selected backups erased successfully.</source>
        <translation>All selected backups erased successfully.</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>CANCELLED</translation>
    </message>
    <message>
        <source>Action was cancelled on your device.</source>
        <translation>Action was cancelled on your device.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Failed to remove backup(s).</source>
        <translation>Failed to remove backup(s).</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Missing SD Card</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>An SD card was not detected.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Reading MicroSD failed!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</translation>
    </message>
    <message>
        <source>Please choose which backups do you wish to erase:</source>
        <translation>Please choose which backups do you wish to erase:</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>No backups found.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Loading backups...</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Clear selection</translation>
    </message>
    <message numerus="yes">
        <source>Erase %2 of %1 backup(s)</source>
        <comment>number of backups listed</comment>
        <translation>
            <numerusform>Erase %2 of %1 backup(s)</numerusform>
            <numerusform>Erase %2 of %1 backup(s)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KtReplaceQuestion</name>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KtRestore</name>
    <message>
        <source>SD Card</source>
        <translation>SD Card</translation>
    </message>
    <message>
        <source>Restores your wallet data from an SD card. Before you restore, make sure your Kettara has an SD card inserted.</source>
        <translation>Restores your wallet data from an SD card. Before you restore, make sure your Kettara has an SD card inserted.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING:&lt;/b&gt; All data on your Kettara will be erased!</source>
        <translation>&lt;b&gt;WARNING:&lt;/b&gt; All data on your Kettara will be erased!</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your wallet data from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Restores your wallet data from a series of printed QR codes. You will need access to a camera or photos of the pages.</translation>
    </message>
</context>
<context>
    <name>KtSearch</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Hide password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>Caps lock is on</source>
        <translation>Caps lock is on</translation>
    </message>
</context>
<context>
    <name>KtSettings</name>
    <message>
        <source>The settings file could not be made</source>
        <translation>The settings file could not be made</translation>
    </message>
    <message>
        <source>The settings file is read-only</source>
        <translation>The settings file is read-only</translation>
    </message>
    <message>
        <source>The device&apos;s identifier could not be read</source>
        <translation>The device&apos;s identifier could not be read</translation>
    </message>
</context>
<context>
    <name>KtShowHideCurrency</name>
    <message>
        <source>Core Currencies</source>
        <translation>Core Currencies</translation>
    </message>
    <message>
        <source>Core Ethereum Tokens</source>
        <translation>Core Ethereum Tokens</translation>
    </message>
    <message>
        <source>Ethereum Custom Tokens</source>
        <translation>Ethereum Custom Tokens</translation>
    </message>
    <message>
        <source>Ethereum Test Custom Tokens</source>
        <translation>Ethereum Test Custom Tokens</translation>
    </message>
    <message>
        <source>Polygon Custom Tokens</source>
        <translation>Polygon Custom Tokens</translation>
    </message>
    <message>
        <source>Polygon Test Custom Tokens</source>
        <translation>Polygon Test Custom Tokens</translation>
    </message>
    <message>
        <source>BNB Smart Chain Custom Tokens</source>
        <translation>BNB Smart Chain Custom Tokens</translation>
    </message>
    <message>
        <source>BNB Smart Chain Test Custom Tokens</source>
        <translation>BNB Smart Chain Test Custom Tokens</translation>
    </message>
    <message>
        <source>Huobi Custom Tokens</source>
        <translation>Huobi Custom Tokens</translation>
    </message>
    <message>
        <source>Huobi Test Custom Tokens</source>
        <translation>Huobi Test Custom Tokens</translation>
    </message>
    <message>
        <source>Fantom Custom Tokens</source>
        <translation>Fantom Custom Tokens</translation>
    </message>
    <message>
        <source>Fantom Test Custom Tokens</source>
        <translation>Fantom Test Custom Tokens</translation>
    </message>
    <message>
        <source>Cronos Custom Tokens</source>
        <translation>Cronos Custom Tokens</translation>
    </message>
    <message>
        <source>Cronos Test Custom Tokens</source>
        <translation>Cronos Test Custom Tokens</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Custom Tokens</source>
        <translation>Avalanche C-Chain Custom Tokens</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Test Custom Tokens</source>
        <translation>Avalanche C-Chain Test Custom Tokens</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Custom Tokens</source>
        <translation>BNB Beacon Chain Custom Tokens</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Test Custom Tokens</source>
        <translation>BNB Beacon Chain Test Custom Tokens</translation>
    </message>
    <message>
        <source>Cardano Custom Tokens</source>
        <translation>Cardano Custom Tokens</translation>
    </message>
    <message>
        <source>Cardano Test Custom Tokens</source>
        <translation>Cardano Test Custom Tokens</translation>
    </message>
    <message>
        <source>Solana Custom Tokens</source>
        <translation>Solana Custom Tokens</translation>
    </message>
    <message>
        <source>Solana Test Custom Tokens</source>
        <translation>Solana Test Custom Tokens</translation>
    </message>
    <message>
        <source>Velas Custom Tokens</source>
        <translation>Velas Custom Tokens</translation>
    </message>
    <message>
        <source>Velas Test Custom Tokens</source>
        <translation>Velas Test Custom Tokens</translation>
    </message>
    <message>
        <source>Velas Native Custom Tokens</source>
        <translation>Velas Native Custom Tokens</translation>
    </message>
    <message>
        <source>Velas Native Test Custom Tokens</source>
        <translation>Velas Native Test Custom Tokens</translation>
    </message>
    <message>
        <source>Tron Custom Tokens</source>
        <translation>Tron Custom Tokens</translation>
    </message>
    <message>
        <source>Tron Test Custom Tokens</source>
        <translation>Tron Test Custom Tokens</translation>
    </message>
    <message>
        <source>Custom Networks</source>
        <translation>Custom Networks</translation>
    </message>
    <message>
        <source>Custom Networks Tokens</source>
        <translation>Custom Networks Tokens</translation>
    </message>
    <message>
        <source>Type here to search currencies...</source>
        <translation>Type here to search currencies...</translation>
    </message>
    <message>
        <source>You must disable %1 tokens first!</source>
        <translation>You must disable %1 tokens first!</translation>
    </message>
</context>
<context>
    <name>KtTransactions</name>
    <message>
        <source> - rate limit reached!</source>
        <translation> - rate limit reached!</translation>
    </message>
</context>
<context>
    <name>KtUpdateFirmware</name>
    <message>
        <source>Current device firmware: %1</source>
        <translation>Current device firmware: %1</translation>
    </message>
    <message>
        <source>Check for firmware update</source>
        <translation>Check for firmware update</translation>
    </message>
</context>
<context>
    <name>KtUpdateSoftware</name>
    <message>
        <source>Current application version: %1</source>
        <translation>Current application version: %1</translation>
    </message>
    <message>
        <source>Check for software update</source>
        <translation>Check for software update</translation>
    </message>
</context>
<context>
    <name>KtValue</name>
    <message>
        <source>Illegal multiplier</source>
        <translation>Illegal multiplier</translation>
    </message>
</context>
<context>
    <name>KtValueFiat</name>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>KtViewOnly</name>
    <message>
        <source>Create, update or remove Kettara View only device.&lt;br&gt;&lt;br&gt;This option will allow you to see all your crypto currency wallets without connecting the actual Kettara device (with limited functionality - see below).&lt;br&gt;&lt;br&gt;This will only copy public wallet addresses. Private keys will remain safely on your Kettara device.</source>
        <translation>Create, update or remove Kettara View only device.&lt;br&gt;&lt;br&gt;This option will allow you to see all your crypto currency wallets without connecting the actual Kettara device (with limited functionality - see below).&lt;br&gt;&lt;br&gt;This will only copy public wallet addresses. Private keys will remain safely on your Kettara device.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Read more</translation>
    </message>
    <message>
        <source>View only mode features:</source>
        <translation>View only mode features:</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portfolio</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>My NFTs</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>View only</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Add wallet</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Update View only device</source>
        <translation>Update View only device</translation>
    </message>
    <message>
        <source>Create View only device</source>
        <translation>Create View only device</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Enter your new password for View only device. This password will be used to unlock your View only device.</translation>
    </message>
    <message>
        <source>Remove View only device</source>
        <translation>Remove View only device</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error removing View only device. Error code: %1</source>
        <translation>Error removing View only device. Error code: %1</translation>
    </message>
    <message>
        <source>Device removed</source>
        <translation>Device removed</translation>
    </message>
    <message>
        <source>View only device was removed.</source>
        <translation>View only device was removed.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>You are sure you want to remove View only device?</source>
        <translation>You are sure you want to remove View only device?</translation>
    </message>
</context>
<context>
    <name>KtWarningWindow</name>
    <message>
        <source>You must enable Advanced mode to use this feature.</source>
        <translation>You must enable Advanced mode to use this feature.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Open Preferences</translation>
    </message>
</context>
<context>
    <name>LockedScreenClassic</name>
    <message>
        <source>Kettara %1  [%2]</source>
        <translation>Kettara %1  [%2]</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Device action required</translation>
    </message>
    <message>
        <source>Enter your global PIN on selected device</source>
        <translation>Enter your global PIN on selected device</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>There&apos;s another global password already stored. Do you want to replace it with currently entered password?</source>
        <translation>There&apos;s another global password already stored. Do you want to replace it with currently entered password?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Incorrect password or PIN</source>
        <translation>Incorrect password or PIN</translation>
    </message>
    <message>
        <source>Either your global password or global PIN was incorrect, please try again</source>
        <translation>Either your global password or global PIN was incorrect, please try again</translation>
    </message>
    <message>
        <source>Choose device</source>
        <translation>Choose device</translation>
    </message>
    <message>
        <source>Welcome to your Kettara</source>
        <translation>Welcome to your Kettara</translation>
    </message>
    <message>
        <source>Biometry available</source>
        <translation>Biometry available</translation>
    </message>
    <message>
        <source>Enter your global password</source>
        <translation>Enter your global password</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>No device selected</translation>
    </message>
    <message>
        <source>No device key in this build: it cannot open a device</source>
        <translation>No device key in this build: it cannot open a device</translation>
    </message>
    <message>
        <source>No device detected</source>
        <translation>No device detected</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>View only mode</translation>
    </message>
    <message>
        <source>Device %1 connected %2</source>
        <translation>Device %1 connected %2</translation>
    </message>
    <message>
        <source>Initialize new device?</source>
        <translation>Initialize new device?</translation>
    </message>
    <message>
        <source>New device connected, would you like to initialize it now? &lt;br&gt;This will lock the current wallet</source>
        <translation>New device connected, would you like to initialize it now? &lt;br&gt;This will lock the current wallet</translation>
    </message>
    <message>
        <source>Wallets Are For Pocket Money.</source>
        <translation>Wallets Are For Pocket Money.</translation>
    </message>
    <message>
        <source>Kettara Is For Safe Keeping.</source>
        <translation>Kettara Is For Safe Keeping.</translation>
    </message>
    <message>
        <source>Learn more about Kettara and the security we use to keep your tokens and coins safe.</source>
        <translation>Learn more about Kettara and the security we use to keep your tokens and coins safe.</translation>
    </message>
    <message>
        <source>Stay chill.</source>
        <translation>Stay chill.</translation>
    </message>
    <message>
        <source>To the moon.</source>
        <translation>To the moon.</translation>
    </message>
    <message>
        <source>I&apos;m keeping your NFTs.</source>
        <translation>I&apos;m keeping your NFTs.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Kettara</source>
        <translation>Kettara</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1. They apply until the program ends; saving is tried again at the next change.</source>
        <translation>Your settings could not be saved: %1. They apply until the program ends; saving is tried again at the next change.</translation>
    </message>
    <message>
        <source>Printing to the file has failed.</source>
        <translation>Printing to the file has failed.</translation>
    </message>
    <message>
        <source>The device has detected a corrupted wallet. This is a serious issue that will require you to restore from a backup. Please contact support.</source>
        <translation>The device has detected a corrupted wallet. This is a serious issue that will require you to restore from a backup. Please contact support.</translation>
    </message>
    <message>
        <source>There was an issue reading the wallets, please contact support with this message: %1</source>
        <translation>There was an issue reading the wallets, please contact support with this message: %1</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>THEME ERROR</translation>
    </message>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3. Reverting to default theme</source>
        <translation>Theme &apos;%1&apos; contains an error of type %2 on property %3. Reverting to default theme</translation>
    </message>
    <message>
        <source>Your settings could not be read, so the program started with its default settings. The old settings file is kept, unchanged, as %1</source>
        <translation>Your settings could not be read, so the program started with its default settings. The old settings file is kept, unchanged, as %1</translation>
    </message>
</context>
<context>
    <name>MobileInput</name>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>NFTItem</name>
    <message>
        <source>%1 network</source>
        <translation>%1 network</translation>
    </message>
</context>
<context>
    <name>NeverShowAgainSwitch</name>
    <message>
        <source>Never show again</source>
        <translation>Never show again</translation>
    </message>
</context>
<context>
    <name>PopupAddMissingTokens</name>
    <message>
        <source>There was an error adding custom token definitions. No definitions were added.</source>
        <translation>There was an error adding custom token definitions. No definitions were added.</translation>
    </message>
    <message>
        <source>All selected custom token definitions were added.</source>
        <translation>All selected custom token definitions were added.</translation>
    </message>
    <message>
        <source>Added custom token definitions for </source>
        <translation>Added custom token definitions for </translation>
    </message>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source> Other token definitions could not be added.</source>
        <translation> Other token definitions could not be added.</translation>
    </message>
    <message>
        <source>Error while adding custom token definitions.</source>
        <translation>Error while adding custom token definitions.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Custom token definitions</translation>
    </message>
    <message>
        <source>Auto detected tokens</source>
        <translation>Auto detected tokens</translation>
    </message>
    <message>
        <source>The following supported custom token definitions were found:</source>
        <translation>The following supported custom token definitions were found:</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>Add selected</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PopupCopyToType</name>
    <message>
        <source>Select target network</source>
        <translation>Select target network</translation>
    </message>
    <message>
        <source>New %1 wallet will be created with the same password, pin and private key.</source>
        <translation>New %1 wallet will be created with the same password, pin and private key.</translation>
    </message>
    <message>
        <source>%2 (%1) wallet with this address already exists!</source>
        <translation>%2 (%1) wallet with this address already exists!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Device action required</translation>
    </message>
    <message>
        <source>Confirm wallet copy on your Kettara!</source>
        <translation>Confirm wallet copy on your Kettara!</translation>
    </message>
    <message>
        <source>Copy %1 wallet</source>
        <translation>Copy %1 wallet</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>To network</source>
        <translation>To network</translation>
    </message>
    <message>
        <source>Current wallet password:</source>
        <translation>Current wallet password:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCESS</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Wallet successfully copied.</source>
        <translation>Wallet successfully copied.</translation>
    </message>
</context>
<context>
    <name>PopupCurrencySelect</name>
    <message>
        <source>Select currency first to continue.</source>
        <translation>Select currency first to continue.</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Select currency</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>NETWORK</translation>
    </message>
    <message>
        <source>You do not have any wallets at the moment.
Please create a wallet first.</source>
        <translation>You do not have any wallets at the moment.
Please create a wallet first.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>PopupDReps</name>
    <message>
        <source>Copied!</source>
        <translation>Copied!</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <translation>Copy ID</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>DRep details</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Objectives</source>
        <translation>Objectives</translation>
    </message>
    <message>
        <source>Motivations</source>
        <translation>Motivations</translation>
    </message>
    <message>
        <source>Qualifications</source>
        <translation>Qualifications</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegate</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PopupEditWalletUserData</name>
    <message>
        <source>Edit wallet name</source>
        <translation>Edit wallet name</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Address: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PopupExchangeSelect</name>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Exchange %1 to %2</source>
        <translation>Exchange %1 to %2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Loading trading data, please wait!</source>
        <translation>Loading trading data, please wait!</translation>
    </message>
    <message>
        <source>No trading options available!</source>
        <translation>No trading options available!</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange pairs, please try again later.</source>
        <translation>An error occured while fetching exchange pairs, please try again later.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>There are no offers available for buying %1.</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>You do not have enough %1 in this wallet to use it as a source.</translation>
    </message>
    <message>
        <source>Unavailable in View only mode.</source>
        <translation>Unavailable in View only mode.</translation>
    </message>
    <message>
        <source>There are no exchange pairs available for %1.</source>
        <translation>There are no exchange pairs available for %1.</translation>
    </message>
    <message>
        <source>Converting from:</source>
        <translation>Converting from:</translation>
    </message>
    <message>
        <source>Buying with:</source>
        <translation>Buying with:</translation>
    </message>
    <message>
        <source>Converting to:</source>
        <translation>Converting to:</translation>
    </message>
    <message>
        <source>Crypto currency to buy:</source>
        <translation>Crypto currency to buy:</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>NETWORK</translation>
    </message>
    <message>
        <source>Available exchanges and rates for 1.0 %1:</source>
        <translation>Available exchanges and rates for 1.0 %1:</translation>
    </message>
    <message>
        <source>Please select a target currency.</source>
        <translation>Please select a target currency.</translation>
    </message>
    <message>
        <source>(%1 not available, showing calculated value)</source>
        <translation>(%1 not available, showing calculated value)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FIXED</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>FLOATING</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Terms&amp;amp;Conditions&lt;/a&gt;&lt;br&gt;and I understand that Kettara is in no way liable.</source>
        <translation>I have read and understood the %1 &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Terms&amp;amp;Conditions&lt;/a&gt;&lt;br&gt;and I understand that Kettara is in no way liable.</translation>
    </message>
    <message>
        <source>You can not trade this currency at the moment!</source>
        <translation>You can not trade this currency at the moment!</translation>
    </message>
    <message>
        <source>You must agree to the terms and understand that Kettara is in no way liable.</source>
        <translation>You must agree to the terms and understand that Kettara is in no way liable.</translation>
    </message>
    <message>
        <source>Please select an exchange rate.</source>
        <translation>Please select an exchange rate.</translation>
    </message>
</context>
<context>
    <name>PopupExportSettings</name>
    <message>
        <source>Export settings</source>
        <translation>Export settings</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>PopupExportWalletsMobile</name>
    <message>
        <source>Export all wallets</source>
        <translation>Export all wallets</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PopupFixByron</name>
    <message>
        <source>Fix byron balance</source>
        <translation>Fix byron balance</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to Shelley address of your wallet.</source>
        <translation>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to Shelley address of your wallet.</translation>
    </message>
    <message>
        <source>Do you want to fix this? </source>
        <translation>Do you want to fix this? </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PopupFooter</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PopupImportChoice</name>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Raw import</source>
        <translation>Raw import</translation>
    </message>
    <message>
        <source>Transfer import</source>
        <translation>Transfer import</translation>
    </message>
    <message>
        <source>An unsecured wallet will leave you exposed to hackers, but is useful if you still need to do a few final transactions with an unsecure wallet without using other software.</source>
        <translation>An unsecured wallet will leave you exposed to hackers, but is useful if you still need to do a few final transactions with an unsecure wallet without using other software.</translation>
    </message>
    <message>
        <source>The best choice for most users. Transfer your funds from an existing wallet to a newly generated wallet private key that has never left your Kettara. </source>
        <translation>The best choice for most users. Transfer your funds from an existing wallet to a newly generated wallet private key that has never left your Kettara. </translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORT</translation>
    </message>
    <message>
        <source>TRANSFER</source>
        <translation>TRANSFER</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PopupNFT</name>
    <message>
        <source>NFT %1 details</source>
        <translation>NFT %1 details</translation>
    </message>
    <message>
        <source>collection</source>
        <translation>collection</translation>
    </message>
    <message>
        <source>token</source>
        <translation>token</translation>
    </message>
    <message>
        <source>Network: %1</source>
        <translation>Network: %1</translation>
    </message>
    <message>
        <source>Wallet: </source>
        <translation>Wallet: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Wallet name: </translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Collection name: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>Collection ID: </translation>
    </message>
    <message>
        <source>No details available.</source>
        <translation>No details available.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Not available in View only mode</translation>
    </message>
    <message>
        <source>No funds available for this transaction or wallet not loaded yet.</source>
        <translation>No funds available for this transaction or wallet not loaded yet.</translation>
    </message>
    <message>
        <source>Details provided by</source>
        <translation>Details provided by</translation>
    </message>
</context>
<context>
    <name>PopupNewGlobalPin</name>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Passwords don&apos;t match!</translation>
    </message>
    <message>
        <source>Changing global PIN</source>
        <translation>Changing global PIN</translation>
    </message>
    <message>
        <source>Setting global PIN/Password</source>
        <translation>Setting global PIN/Password</translation>
    </message>
    <message>
        <source>Please enter the old and new global Pins on your Kettara.</source>
        <translation>Please enter the old and new global Pins on your Kettara.</translation>
    </message>
    <message>
        <source>Please enter the global PIN on your Kettara.</source>
        <translation>Please enter the global PIN on your Kettara.</translation>
    </message>
    <message>
        <source>Old global password:</source>
        <translation>Old global password:</translation>
    </message>
    <message>
        <source>New global password:</source>
        <translation>New global password:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Global password:</source>
        <translation>Global password:</translation>
    </message>
    <message>
        <source>Confirm new global password:</source>
        <translation>Confirm new global password:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirm password:</translation>
    </message>
    <message>
        <source>Confirm global password:</source>
        <translation>Confirm global password:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Global PIN and password changed successfully.</source>
        <translation>Global PIN and password changed successfully.</translation>
    </message>
</context>
<context>
    <name>PopupNewPassword</name>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Passwords don&apos;t match!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Device action required</translation>
    </message>
    <message>
        <source>Please enter the old and new Wallet PINs on your Kettara.</source>
        <translation>Please enter the old and new Wallet PINs on your Kettara.</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Wallet password and PIN are optional but strongly recommended for added security!</translation>
    </message>
    <message>
        <source>Old wallet password:</source>
        <translation>Old wallet password:</translation>
    </message>
    <message>
        <source>New wallet password:</source>
        <translation>New wallet password:</translation>
    </message>
    <message>
        <source>Confirm new wallet password:</source>
        <translation>Confirm new wallet password:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCESS</translation>
    </message>
    <message>
        <source>Wallet password changed successfully for:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Wallet password changed successfully for:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>PopupNewWallet</name>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>This function is not available in View only mode!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release. Please migrate your private keys to another wallet. &lt;br&gt;&lt;br&gt;More details available </source>
        <translation>Kettara is deprecating EOS support, and will remove it in next release. Please migrate your private keys to another wallet. &lt;br&gt;&lt;br&gt;More details available </translation>
    </message>
    <message>
        <source>here</source>
        <translation>here</translation>
    </message>
    <message>
        <source>Select currency first.</source>
        <translation>Select currency first.</translation>
    </message>
    <message>
        <source>Please enter a valid private key</source>
        <translation>Please enter a valid private key</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Open settings</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Passwords don&apos;t match!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Device action required</translation>
    </message>
    <message>
        <source>Enter a Wallet PIN on the device that will be used for this new wallet.</source>
        <translation>Enter a Wallet PIN on the device that will be used for this new wallet.</translation>
    </message>
    <message>
        <source>Wallet created!</source>
        <translation>Wallet created!</translation>
    </message>
    <message>
        <source>Keep your wallet password and PIN secure and memorable! Losing them means losing access to your assets permanently!</source>
        <translation>Keep your wallet password and PIN secure and memorable! Losing them means losing access to your assets permanently!</translation>
    </message>
    <message>
        <source>We advise you to verify your wallet password/PIN before proceeding.</source>
        <translation>We advise you to verify your wallet password/PIN before proceeding.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCESS</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Verify wallet</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Wallet password</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: </source>
        <translation>Wallet address: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Wallet name: </translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.</translation>
    </message>
    <message>
        <source>Import %1 private key</source>
        <translation>Import %1 private key</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Create new wallet</translation>
    </message>
    <message>
        <source>Create new %1 wallet</source>
        <translation>Create new %1 wallet</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Wallet password and PIN are optional but strongly recommended for added security!</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Private key:</translation>
    </message>
    <message>
        <source>Wallet description:</source>
        <translation>Wallet description:</translation>
    </message>
    <message>
        <source>eg. &apos;My favourite wallet&apos;</source>
        <translation>eg. &apos;My favourite wallet&apos;</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Wallet password:</translation>
    </message>
    <message>
        <source>Repeat wallet password:</source>
        <translation>Repeat wallet password:</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Advanced options</translation>
    </message>
    <message>
        <source>Import wallet</source>
        <translation>Import wallet</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet password are correct.</source>
        <translation>Both the wallet PIN and wallet password are correct.</translation>
    </message>
</context>
<context>
    <name>PopupPasswordGeneric</name>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>PopupPlaceholder</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PopupReceive</name>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!</source>
        <translation>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: %1</source>
        <translation>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: %1</translation>
    </message>
    <message>
        <source>Select Shelley type address if you plan to stake %1!</source>
        <translation>Select Shelley type address if you plan to stake %1!</translation>
    </message>
    <message>
        <source>Please make sure you receive funds on the &lt;br&gt;%1 network!</source>
        <translation>Please make sure you receive funds on the &lt;br&gt;%1 network!</translation>
    </message>
    <message>
        <source>Only %1 NFTs are natively supported!</source>
        <translation>Only %1 NFTs are natively supported!</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>COPIED!</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Wallet password</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Enter the password to verify that the wallet password and pin are correct.</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Verify wallet</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Device action required</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.</translation>
    </message>
    <message>
        <source>Please make sure you send funds to %1 network!</source>
        <translation>Please make sure you send funds to %1 network!</translation>
    </message>
    <message>
        <source>Please send me</source>
        <translation>Please send me</translation>
    </message>
    <message>
        <source>To my address</source>
        <translation>To my address</translation>
    </message>
    <message>
        <source>The picture could not be made</source>
        <translation>The picture could not be made</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Couldn&apos;t write to file: </source>
        <translation>Couldn&apos;t write to file: </translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Wallet name: %1</source>
        <translation>Wallet name: %1</translation>
    </message>
    <message>
        <source>Wallet address:</source>
        <translation>Wallet address:</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </translation>
    </message>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPY ADDRESS</translation>
    </message>
    <message>
        <source>Confirm addresses on your Kettara</source>
        <translation>Confirm addresses on your Kettara</translation>
    </message>
    <message>
        <source>Click here to verify addresses on your Kettara</source>
        <translation>Click here to verify addresses on your Kettara</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>Address type:</translation>
    </message>
    <message>
        <source>As a good practice, we recommend you to verify wallet before receiving funds.</source>
        <translation>As a good practice, we recommend you to verify wallet before receiving funds.</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Not available in View only mode</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Please choose a destination</source>
        <translation>Please choose a destination</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>Image files (*.png)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 on %2 network</source>
        <translation>%1 on %2 network</translation>
    </message>
    <message>
        <source>To this address:</source>
        <translation>To this address:</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCESS</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>Both the wallet PIN and wallet Password are correct.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
</context>
<context>
    <name>PopupRestoreQR</name>
    <message>
        <source>WARNING</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>Are you sure you want to restore your device?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</source>
        <translation>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Device action required</translation>
    </message>
    <message>
        <source>Confirm restoration on your Kettara.</source>
        <translation>Confirm restoration on your Kettara.</translation>
    </message>
    <message>
        <source>Restore your KETTARA</source>
        <translation>Restore your KETTARA</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.</translation>
    </message>
    <message>
        <source>MISSING PARTS:</source>
        <translation>MISSING PARTS:</translation>
    </message>
    <message>
        <source>SUCCESSFULLY IMPORTED %1/%2</source>
        <translation>SUCCESSFULLY IMPORTED %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Scan or import at least one image to view missing parts.</translation>
    </message>
    <message>
        <source>You have scanned all backup parts. You can now click restore!</source>
        <translation>You have scanned all backup parts. You can now click restore!</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>You will need to scan all the parts. This one is still missing.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>SUCCESSFUL RESTORE</translation>
    </message>
    <message>
        <source>Your Kettara was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Your Kettara was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Import Image</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Please choose a file containing QR Codes</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>PopupRestoreSD</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Unnamed Backup)</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>Are you sure you want to restore your device?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</source>
        <translation>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Device action required</translation>
    </message>
    <message>
        <source>Confirm restoration on your Kettara.</source>
        <translation>Confirm restoration on your Kettara.</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Missing SD Card</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>An SD card was not detected.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Reading MicroSD failed!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>SUCCESSFUL RESTORE</translation>
    </message>
    <message>
        <source>Your Kettara was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Your Kettara was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</translation>
    </message>
    <message>
        <source>Restore your Kettara</source>
        <translation>Restore your Kettara</translation>
    </message>
    <message>
        <source>No backups found on MicroSD.</source>
        <translation>No backups found on MicroSD.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Loading backups...</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Select backup first!</source>
        <translation>Select backup first!</translation>
    </message>
</context>
<context>
    <name>PopupSaveQR</name>
    <message>
        <source>Backup name</source>
        <translation>Backup name</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Please pick a name for your backup</translation>
    </message>
    <message>
        <source>Backup your Kettara</source>
        <translation>Backup your Kettara</translation>
    </message>
    <message>
        <source>Where do you want to store generated QR codes?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Warning: any existing files will be overwritten!</source>
        <translation>Where do you want to store generated QR codes?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Warning: any existing files will be overwritten!</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Image(s)</source>
        <translation>Image(s)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PopupSend3</name>
    <message>
        <source>Gas price</source>
        <translation>Gas price</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Transaction tip</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Transaction fee</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>This function is not available in View only mode!</translation>
    </message>
    <message>
        <source>You must update the device firmware to use this function!</source>
        <translation>You must update the device firmware to use this function!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Failed to obtain unspent transactions from the server, are you connected to the internet?</source>
        <translation>Failed to obtain unspent transactions from the server, are you connected to the internet?</translation>
    </message>
    <message>
        <source>Address contains whitespaces!</source>
        <translation>Address contains whitespaces!</translation>
    </message>
    <message>
        <source>Click here to remove whitespaces!</source>
        <translation>Click here to remove whitespaces!</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>Send %1</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FIXED</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>FLOATING</translation>
    </message>
    <message>
        <source>Token ID: %1 (%2)</source>
        <translation>Token ID: %1 (%2)</translation>
    </message>
    <message>
        <source>Token ID: %1</source>
        <translation>Token ID: %1</translation>
    </message>
    <message>
        <source>To pool name: 
%1</source>
        <translation>To pool name: 
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>To pool ID:
%1</translation>
    </message>
    <message>
        <source>From (%1)</source>
        <translation>From (%1)</translation>
    </message>
    <message>
        <source>Please use valid %1 address here!</source>
        <translation>Please use valid %1 address here!</translation>
    </message>
    <message>
        <source>eg. %1</source>
        <translation>eg. %1</translation>
    </message>
    <message>
        <source>Target wallet</source>
        <translation>Target wallet</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Add new wallet</translation>
    </message>
    <message>
        <source>Return address</source>
        <translation>Return address</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Minimum amount: %1 %2</source>
        <translation>Minimum amount: %1 %2</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>Destination tag</translation>
    </message>
    <message>
        <source>The destination address does not support this feature.</source>
        <translation>The destination address does not support this feature.</translation>
    </message>
    <message>
        <source>eg. &apos;My Transaction #512&apos;</source>
        <translation>eg. &apos;My Transaction #512&apos;</translation>
    </message>
    <message>
        <source>eg. 3170</source>
        <translation>eg. 3170</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Gas limit</translation>
    </message>
    <message>
        <source>WARNING: Network fee fetch failed, you will have to manually specify a transaction fee.</source>
        <translation>WARNING: Network fee fetch failed, you will have to manually specify a transaction fee.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Loading live rate...</source>
        <translation>Loading live rate...</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>This amount is too high for this exchange pair.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange rates, please try again later. If this happens again please submit a bug report mentioning the following error: %1</source>
        <translation>An error occured while fetching exchange rates, please try again later. If this happens again please submit a bug report mentioning the following error: %1</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Advanced options</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Open settings</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Manual mode</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Turn on advanced mode to use this feature.</translation>
    </message>
    <message>
        <source>Change amount</source>
        <translation>Change amount</translation>
    </message>
    <message>
        <source>Use rewards</source>
        <translation>Use rewards</translation>
    </message>
    <message>
        <source>Include staking rewards in transaction.</source>
        <translation>Include staking rewards in transaction.</translation>
    </message>
    <message>
        <source>You have no staking rewards at the moment.</source>
        <translation>You have no staking rewards at the moment.</translation>
    </message>
    <message>
        <source>You must engage in on-chain governance.</source>
        <translation>You must engage in on-chain governance.</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Set TTL to</source>
        <translation>Set TTL to</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Use different return address</source>
        <translation>Use different return address</translation>
    </message>
    <message>
        <source>Checking transaction...</source>
        <translation>Checking transaction...</translation>
    </message>
    <message>
        <source>Fetching the network&apos;s gas prices…</source>
        <translation>Fetching the network&apos;s gas prices…</translation>
    </message>
    <message>
        <source>Fetching the network&apos;s fees…</source>
        <translation>Fetching the network&apos;s fees…</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices have come. Your price stays the fee unless you &lt;a href=&quot;levels&quot;&gt;choose one of them&lt;/a&gt;.</source>
        <translation>The network&apos;s gas prices have come. Your price stays the fee unless you &lt;a href=&quot;levels&quot;&gt;choose one of them&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The network&apos;s fees have come. Your fee stays unless you &lt;a href=&quot;levels&quot;&gt;choose one of them&lt;/a&gt;.</source>
        <translation>The network&apos;s fees have come. Your fee stays unless you &lt;a href=&quot;levels&quot;&gt;choose one of them&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices have changed: %1 instead of %2.</source>
        <translation>The network&apos;s gas prices have changed: %1 instead of %2.</translation>
    </message>
    <message>
        <source>The network&apos;s fees have changed: %1 instead of %2.</source>
        <translation>The network&apos;s fees have changed: %1 instead of %2.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices all lie below what a replacement must pay: the speed-up pays the least it can, %1.</source>
        <translation>The network&apos;s gas prices all lie below what a replacement must pay: the speed-up pays the least it can, %1.</translation>
    </message>
    <message>
        <source>The network&apos;s fees all lie below what a replacement must pay: the speed-up pays the least it can, %1.</source>
        <translation>The network&apos;s fees all lie below what a replacement must pay: the speed-up pays the least it can, %1.</translation>
    </message>
</context>
<context>
    <name>PopupSendFileToSupport</name>
    <message>
        <source>Nothing has been logged in this run yet.</source>
        <translation>Nothing has been logged in this run yet.</translation>
    </message>
    <message>
        <source>The file %1 (%2 KB) is sent with your ticket number and description.</source>
        <translation>The file %1 (%2 KB) is sent with your ticket number and description.</translation>
    </message>
    <message>
        <source>If you don&apos;t have a ticket number, contact support first.</source>
        <translation>If you don&apos;t have a ticket number, contact support first.</translation>
    </message>
    <message>
        <source>Corrupted log file.</source>
        <translation>Corrupted log file.</translation>
    </message>
    <message>
        <source>Error submitting log file.</source>
        <translation>Error submitting log file.</translation>
    </message>
    <message>
        <source>Error submitting log. File is too long. Please use external file hosting provider.</source>
        <translation>Error submitting log. File is too long. Please use external file hosting provider.</translation>
    </message>
    <message>
        <source>Unknown error. Please try again later.</source>
        <translation>Unknown error. Please try again later.</translation>
    </message>
    <message>
        <source>Click here to open your ticket</source>
        <translation>Click here to open your ticket</translation>
    </message>
    <message>
        <source>Ticket number not found.</source>
        <translation>Ticket number not found.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCESS</translation>
    </message>
    <message>
        <source>Your log was submitted successfully.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Your log was submitted successfully.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Submit log file</source>
        <translation>Submit log file</translation>
    </message>
    <message>
        <source>This form will submit your debug logs to the Kettara support. Only do this if requested by the support team!</source>
        <translation>This form will submit your debug logs to the Kettara support. Only do this if requested by the support team!</translation>
    </message>
    <message>
        <source>Ticket number:</source>
        <translation>Ticket number:</translation>
    </message>
    <message>
        <source>Enter your ticket number here</source>
        <translation>Enter your ticket number here</translation>
    </message>
    <message>
        <source>Description (optional):</source>
        <translation>Description (optional):</translation>
    </message>
    <message>
        <source>Enter problem description here</source>
        <translation>Enter problem description here</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PopupSendPasswordPrompt</name>
    <message>
        <source>Send NFT</source>
        <translation>Send NFT</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegate</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Unregister</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?</source>
        <translation>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?</translation>
    </message>
    <message>
        <source>You are signing binary data! Click here to copy data to the clipboard.</source>
        <translation>You are signing binary data! Click here to copy data to the clipboard.</translation>
    </message>
    <message>
        <source>Click here to copy data to the clipboard!</source>
        <translation>Click here to copy data to the clipboard!</translation>
    </message>
    <message>
        <source>&lt;b&gt;You are signing the following data:</source>
        <translation>&lt;b&gt;You are signing the following data:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter the wallet password for&lt;/b&gt;:&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Enter the wallet password for&lt;/b&gt;:&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>PopupSendTransactionDetails</name>
    <message>
        <source>Device action required</source>
        <translation>Device action required</translation>
    </message>
    <message>
        <source>Please confirm or reject the transaction on your Kettara.&lt;br&gt; Here is the transaction data for reference:</source>
        <translation>Please confirm or reject the transaction on your Kettara.&lt;br&gt; Here is the transaction data for reference:</translation>
    </message>
    <message>
        <source>Verified exchange transaction by</source>
        <translation>Verified exchange transaction by</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Contract address</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Token address</translation>
    </message>
    <message>
        <source>Chain ID</source>
        <translation>Chain ID</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source> %2 (%1)</source>
        <translation> %2 (%1)</translation>
    </message>
    <message>
        <source>From amount</source>
        <translation>From amount</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Generate token account for</source>
        <translation>Generate token account for</translation>
    </message>
    <message>
        <source>Delegate to dRep</source>
        <translation>Delegate to dRep</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Governance</translation>
    </message>
    <message>
        <source>Always abstain from voting</source>
        <translation>Always abstain from voting</translation>
    </message>
    <message>
        <source>Always no confidence vote</source>
        <translation>Always no confidence vote</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Transfer to</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Approve transfer to</source>
        <translation>Approve transfer to</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Register address</source>
        <translation>Register address</translation>
    </message>
    <message>
        <source>Unregister address</source>
        <translation>Unregister address</translation>
    </message>
    <message>
        <source>Delegate to pool</source>
        <translation>Delegate to pool</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Withdraw rewards</translation>
    </message>
    <message>
        <source>To amount</source>
        <translation>To amount</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source> Approx.</source>
        <translation> Approx.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>Destination tag</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>Token ID</translation>
    </message>
    <message>
        <source>Included in the transaction:</source>
        <translation>Included in the transaction:</translation>
    </message>
    <message>
        <source>Relay fee</source>
        <translation>Relay fee</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party!</source>
        <translation>Contains unknown data provided by 3rd party!</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Gas limit</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Gas price</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Account creation fee</source>
        <translation>Account creation fee</translation>
    </message>
    <message>
        <source>KYC status</source>
        <translation>KYC status</translation>
    </message>
    <message>
        <source>You might be required to submit additional information to %1.</source>
        <translation>You might be required to submit additional information to %1.</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Max fee</translation>
    </message>
    <message>
        <source>Offer valid until</source>
        <translation>Offer valid until</translation>
    </message>
    <message>
        <source>I have read and understood the %1 </source>
        <translation>I have read and understood the %1 </translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>Terms and Conditions</translation>
    </message>
    <message>
        <source> &lt;br&gt;and I understand that Kettara is in no way liable.</source>
        <translation> &lt;br&gt;and I understand that Kettara is in no way liable.</translation>
    </message>
    <message>
        <source>Unknown exchange</source>
        <translation>Unknown exchange</translation>
    </message>
</context>
<context>
    <name>PopupShowLicenses</name>
    <message>
        <source>I DECLINE</source>
        <translation>I DECLINE</translation>
    </message>
    <message>
        <source>I ACCEPT</source>
        <translation>I ACCEPT</translation>
    </message>
</context>
<context>
    <name>PopupSignMessage</name>
    <message>
        <source>Sign message</source>
        <translation>Sign message</translation>
    </message>
    <message>
        <source>Select %1 type:</source>
        <translation>Select %1 type:</translation>
    </message>
    <message>
        <source>address</source>
        <translation>address</translation>
    </message>
    <message>
        <source>signature</source>
        <translation>signature</translation>
    </message>
    <message>
        <source>Enter message to be signed:</source>
        <translation>Enter message to be signed:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hex data</source>
        <translation>Hex data</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>This is not valid hex data!</source>
        <translation>This is not valid hex data!</translation>
    </message>
</context>
<context>
    <name>PopupSignMessageResult</name>
    <message>
        <source>Message signature</source>
        <translation>Message signature</translation>
    </message>
    <message>
        <source>Copy public key</source>
        <translation>Copy public key</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Public key:</translation>
    </message>
    <message>
        <source>Copy signature</source>
        <translation>Copy signature</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Signature:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PopupSliderNew</name>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Fixed fee</translation>
    </message>
</context>
<context>
    <name>PopupStakePoolDetails</name>
    <message>
        <source>RETIRED</source>
        <translation>RETIRED</translation>
    </message>
    <message>
        <source>RETIRING</source>
        <translation>RETIRING</translation>
    </message>
    <message>
        <source>This wallet is already delegated to this pool!</source>
        <translation>This wallet is already delegated to this pool!</translation>
    </message>
    <message>
        <source>This wallet is currently busy delegating! Please try again later!</source>
        <translation>This wallet is currently busy delegating! Please try again later!</translation>
    </message>
    <message>
        <source>This wallet is already delegated to selected pool!</source>
        <translation>This wallet is already delegated to selected pool!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Stake pool details</source>
        <translation>Stake pool details</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Show stake pool ID</source>
        <translation>Show stake pool ID</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Show stake pool hash</source>
        <translation>Show stake pool hash</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Ticker</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copied!</translation>
    </message>
    <message>
        <source>Click here to copy value to clipboard</source>
        <translation>Click here to copy value to clipboard</translation>
    </message>
    <message>
        <source>Fixed Cost</source>
        <translation>Fixed Cost</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Active Stake</source>
        <translation>Active Stake</translation>
    </message>
    <message>
        <source>The stake that is currently used by the pool. The state was snapshotted in the previous epoch.</source>
        <translation>The stake that is currently used by the pool. The state was snapshotted in the previous epoch.</translation>
    </message>
    <message>
        <source>Pledge</source>
        <translation>Pledge</translation>
    </message>
    <message>
        <source>Retiring date</source>
        <translation>Retiring date</translation>
    </message>
    <message>
        <source>Retirement was announced on %1
Retirement will be effective on %2</source>
        <translation>Retirement was announced on %1
Retirement will be effective on %2</translation>
    </message>
    <message>
        <source>Delegated wallet</source>
        <translation>Delegated wallet</translation>
    </message>
    <message>
        <source>Wallet ID</source>
        <translation>Wallet ID</translation>
    </message>
    <message>
        <source>Stake rewards</source>
        <translation>Stake rewards</translation>
    </message>
    <message>
        <source>Next delegated</source>
        <translation>Next delegated</translation>
    </message>
    <message>
        <source>Next delegated pool ID</source>
        <translation>Next delegated pool ID</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegate</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PopupStandardButtonWithCancel</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PopupTransactionDetails</name>
    <message>
        <source>Sent to</source>
        <translation>Sent to</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Received from</translation>
    </message>
    <message>
        <source>Sent NFT to</source>
        <translation>Sent NFT to</translation>
    </message>
    <message>
        <source>Received NFT from</source>
        <translation>Received NFT from</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CREATE ACCOUNT</translation>
    </message>
    <message>
        <source>EXCHANGED TO</source>
        <translation>EXCHANGED TO</translation>
    </message>
    <message>
        <source>EXCHANGED FROM</source>
        <translation>EXCHANGED FROM</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTER</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>UNREGISTER</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGATE</translation>
    </message>
    <message>
        <source>DELEGATE DREP</source>
        <translation>DELEGATE DREP</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>APPROVED FOR TRANSFER</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRANSFER OUT</translation>
    </message>
    <message>
        <source>Binance TokenHub</source>
        <translation>Binance TokenHub</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?</source>
        <translation>This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?</translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Speed up %1 transaction</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Speed up</translation>
    </message>
    <message>
        <source>Transaction details</source>
        <translation>Transaction details</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Confirmations: </translation>
    </message>
    <message>
        <source>SPEED UP</source>
        <translation>SPEED UP</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Speed the transaction up by paying higher fees</translation>
    </message>
    <message>
        <source>Exchange ID</source>
        <translation>Exchange ID</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transaction ID</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copied!</translation>
    </message>
    <message>
        <source>Click here to copy the Exchange ID</source>
        <translation>Click here to copy the Exchange ID</translation>
    </message>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Click here to copy the Transaction ID</translation>
    </message>
    <message>
        <source>From amount (%1)</source>
        <translation>From amount (%1)</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>Token ID</translation>
    </message>
    <message>
        <source>Tokren Address</source>
        <translation>Tokren Address</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Amount (%1)</translation>
    </message>
    <message>
        <source>%1 BYTES</source>
        <translation>%1 BYTES</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>To%1 amount%2</source>
        <translation>To%1 amount%2</translation>
    </message>
    <message>
        <source> approx.</source>
        <translation> approx.</translation>
    </message>
    <message>
        <source>Click to add missing token definition</source>
        <translation>Click to add missing token definition</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Contract address</translation>
    </message>
    <message>
        <source>Transaction fee (%1)</source>
        <translation>Transaction fee (%1)</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Contains unknown data!</source>
        <translation>Contains unknown data!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Mark as not spam</source>
        <translation>Mark as not spam</translation>
    </message>
    <message>
        <source>Mark as spam</source>
        <translation>Mark as spam</translation>
    </message>
    <message>
        <source>SPAM</source>
        <translation>SPAM</translation>
    </message>
    <message>
        <source>REPLACED</source>
        <translation>REPLACED</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NOT PAID</translation>
    </message>
    <message>
        <source>Another transaction of its speed-up went into a block in its place: open it again from the list.</source>
        <translation>Another transaction of its speed-up went into a block in its place: open it again from the list.</translation>
    </message>
</context>
<context>
    <name>PopupUpdateAvailable</name>
    <message>
        <source>Update available</source>
        <translation>Update available</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PopupUpdateStatus</name>
    <message>
        <source>Update in progress</source>
        <translation>Update in progress</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Downloading update...</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Preparing update...</translation>
    </message>
    <message>
        <source>The application is ready to update. Click Confirm to close the application.</source>
        <translation>The application is ready to update. Click Confirm to close the application.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnect2</name>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>DEVICE ACTION REQUIRED</translation>
    </message>
    <message>
        <source>Please enter your PIN to sign the data.</source>
        <translation>Please enter your PIN to sign the data.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>This function is not available in View only mode!</translation>
    </message>
    <message>
        <source>You must select at least one wallet for each required currency!</source>
        <translation>You must select at least one wallet for each required currency!</translation>
    </message>
    <message>
        <source>You must select at least one wallet for %1!</source>
        <translation>You must select at least one wallet for %1!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCESS</translation>
    </message>
    <message>
        <source>Transaction successfully signed!</source>
        <translation>Transaction successfully signed!</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>Approving</source>
        <translation>Approving</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Please approve access to your wallets in Kettara!</source>
        <translation>Please approve access to your wallets in Kettara!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>Verified - Domain matched</source>
        <translation>Verified - Domain matched</translation>
    </message>
    <message>
        <source>Unverified</source>
        <translation>Unverified</translation>
    </message>
    <message>
        <source>WARNING - Domain mismatch!!!</source>
        <translation>WARNING - Domain mismatch!!!</translation>
    </message>
    <message>
        <source>WARNING - Known malicious!!!</source>
        <translation>WARNING - Known malicious!!!</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>WalletConnect approval request received.</source>
        <translation>WalletConnect approval request received.</translation>
    </message>
    <message>
        <source>WalletConnect transaction request received.</source>
        <translation>WalletConnect transaction request received.</translation>
    </message>
    <message>
        <source>Please continue in the application.</source>
        <translation>Please continue in the application.</translation>
    </message>
    <message>
        <source>Transaction generated successfully!</source>
        <translation>Transaction generated successfully!</translation>
    </message>
    <message>
        <source>WalletConnect signature request received.</source>
        <translation>WalletConnect signature request received.</translation>
    </message>
    <message>
        <source>Non standard login!</source>
        <translation>Non standard login!</translation>
    </message>
    <message>
        <source>This is standard message, but for other domain! Continue only if you know what are you doing, it might be a scam!</source>
        <translation>This is standard message, but for other domain! Continue only if you know what are you doing, it might be a scam!</translation>
    </message>
    <message>
        <source>Data successfully signed.</source>
        <translation>Data successfully signed.</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Connection status</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Wallet: %1</source>
        <translation>Wallet: %1</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer or copy/paste WalletConnect URL below. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Please connect a webcam to your computer or copy/paste WalletConnect URL below. Please note, you may have to restart the Kettara Application when connecting a webcam.</translation>
    </message>
    <message>
        <source>WalletConnect URL: </source>
        <translation>WalletConnect URL: </translation>
    </message>
    <message>
        <source>Please enter WalletConnect URL here</source>
        <translation>Please enter WalletConnect URL here</translation>
    </message>
    <message>
        <source>ERROR: This URL is expired or invalid! 
Refresh your client app, to get new URL (QR code)!</source>
        <translation>ERROR: This URL is expired or invalid! 
Refresh your client app, to get new URL (QR code)!</translation>
    </message>
    <message>
        <source>Can&apos;t connect to WalletConnect, wrong or expired URL!</source>
        <translation>Can&apos;t connect to WalletConnect, wrong or expired URL!</translation>
    </message>
    <message>
        <source>Please select wallet(s) to be used with WalletConnect:</source>
        <translation>Please select wallet(s) to be used with WalletConnect:</translation>
    </message>
    <message>
        <source>Currency: </source>
        <translation>Currency: </translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>REQUIRED</translation>
    </message>
    <message>
        <source>OPTIONAL</source>
        <translation>OPTIONAL</translation>
    </message>
    <message>
        <source>You can only select one currency with v1 WalletConnect protocol!</source>
        <translation>You can only select one currency with v1 WalletConnect protocol!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Please scan or paste WalletConnect URL before proceeding.</source>
        <translation>Please scan or paste WalletConnect URL before proceeding.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Site check returned %1&lt;br&gt;Are you sure you want to proceed?</source>
        <translation>Site check returned %1&lt;br&gt;Are you sure you want to proceed?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnectLiability</name>
    <message>
        <source>Liability</source>
        <translation>Liability</translation>
    </message>
    <message>
        <source>Kettara application is provided on an ‘as is’ basis. To the extent permitted by law, WalletConnect and Kettara make no warranty, express or implied, and disclaim all other warranties, including the warranties of merchantability, fitness for a particular purpose, non-infringement of intellectual property and any other violation of rights.&lt;br&gt;&lt;br&gt;In no event shall WalletConnect or Kettara or its suppliers be liable for any consequential loss suffered by you or by any third party arising from the use of, or the inability to use, the application and the service, even if WalletConnect or Kettara has been told of the possibility of such damage.&lt;br&gt;&lt;br&gt;In the context of this agreement, “consequential loss” includes any indirect loss, real or anticipated loss of profit, benefit, revenue, business, goodwill, opportunity, savings, reputation or use, and any loss or corruption of data, whether under statute, contract, equity, tort (including negligence), indemnity or otherwise.&lt;br&gt;&lt;br&gt;Because some jurisdictions do not allow limitations on implied warranties, or on liability for consequential or incidental damages, these limitations may not apply to you.</source>
        <translation>Kettara application is provided on an ‘as is’ basis. To the extent permitted by law, WalletConnect and Kettara make no warranty, express or implied, and disclaim all other warranties, including the warranties of merchantability, fitness for a particular purpose, non-infringement of intellectual property and any other violation of rights.&lt;br&gt;&lt;br&gt;In no event shall WalletConnect or Kettara or its suppliers be liable for any consequential loss suffered by you or by any third party arising from the use of, or the inability to use, the application and the service, even if WalletConnect or Kettara has been told of the possibility of such damage.&lt;br&gt;&lt;br&gt;In the context of this agreement, “consequential loss” includes any indirect loss, real or anticipated loss of profit, benefit, revenue, business, goodwill, opportunity, savings, reputation or use, and any loss or corruption of data, whether under statute, contract, equity, tort (including negligence), indemnity or otherwise.&lt;br&gt;&lt;br&gt;Because some jurisdictions do not allow limitations on implied warranties, or on liability for consequential or incidental damages, these limitations may not apply to you.</translation>
    </message>
    <message>
        <source>I understand!</source>
        <translation>I understand!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>You must understand the liability risks before enabling this feature.</source>
        <translation>You must understand the liability risks before enabling this feature.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PopupWalletSelect</name>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>There are no offers available for buying %1.</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>You do not have enough %1 in this wallet to use it as a source.</translation>
    </message>
    <message>
        <source>You do not have any wallets for storing %1 at the moment. 
Click &apos;%2&apos; to create a new wallet.</source>
        <translation>You do not have any wallets for storing %1 at the moment. 
Click &apos;%2&apos; to create a new wallet.</translation>
    </message>
    <message>
        <source>Select wallet</source>
        <translation>Select wallet</translation>
    </message>
    <message>
        <source>Amount too low in selected wallet!
Please select another wallet or send funds to this wallet first.</source>
        <translation>Amount too low in selected wallet!
Please select another wallet or send funds to this wallet first.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Portfolio</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release!</source>
        <translation>Kettara is deprecating EOS support, and will remove it in next release!</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>OTHER</translation>
    </message>
    <message>
        <source>Currency </source>
        <translation>Currency </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Network </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Change </translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Value </translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>Favorites only</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>List</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>Fiat</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Sort By</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Group network</source>
        <translation>Group network</translation>
    </message>
    <message>
        <source>Type here to search currency...</source>
        <translation>Type here to search currency...</translation>
    </message>
    <message>
        <source>My Portfolio</source>
        <translation>My Portfolio</translation>
    </message>
    <message>
        <source>YOUR TOTAL VALUE</source>
        <translation>YOUR TOTAL VALUE</translation>
    </message>
    <message>
        <source>Add New Wallet</source>
        <translation>Add New Wallet</translation>
    </message>
</context>
<context>
    <name>PortfolioItem</name>
    <message>
        <source>%1 network</source>
        <translation>%1 network</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>safe by default</translation>
    </message>
    <message>
        <source>not mining bitcoins</source>
        <translation>not mining bitcoins</translation>
    </message>
    <message>
        <source>setting up exchanges</source>
        <translation>setting up exchanges</translation>
    </message>
    <message>
        <source>preloading 1 BTC</source>
        <translation>preloading 1 BTC</translation>
    </message>
    <message>
        <source>all your crypto are belong to us</source>
        <translation>all your crypto are belong to us</translation>
    </message>
    <message>
        <source>your safekeeping kettara</source>
        <translation>your safekeeping kettara</translation>
    </message>
    <message>
        <source>never gonna give your keys up</source>
        <translation>never gonna give your keys up</translation>
    </message>
    <message>
        <source>we are not watching you</source>
        <translation>we are not watching you</translation>
    </message>
    <message>
        <source>does not contain mercury</source>
        <translation>does not contain mercury</translation>
    </message>
    <message>
        <source>brace yourselves</source>
        <translation>brace yourselves</translation>
    </message>
    <message>
        <source>i&apos;m in it for the technology</source>
        <translation>i&apos;m in it for the technology</translation>
    </message>
    <message>
        <source>get your lambo ready</source>
        <translation>get your lambo ready</translation>
    </message>
    <message>
        <source>vroom vroom</source>
        <translation>vroom vroom</translation>
    </message>
    <message>
        <source>getting funds ready for what&apos;s next</source>
        <translation>getting funds ready for what&apos;s next</translation>
    </message>
    <message>
        <source>downloading the entire blockchain</source>
        <translation>downloading the entire blockchain</translation>
    </message>
    <message>
        <source>please hodl on</source>
        <translation>please hodl on</translation>
    </message>
    <message>
        <source>it is I, Kettara!</source>
        <translation>it is I, Kettara!</translation>
    </message>
    <message>
        <source>contains Halvern</source>
        <translation>contains Halvern</translation>
    </message>
    <message>
        <source>by the power of blockchain!</source>
        <translation>by the power of blockchain!</translation>
    </message>
    <message>
        <source>preparing a cunning plan...</source>
        <translation>preparing a cunning plan...</translation>
    </message>
    <message>
        <source>it&apos;s pronounced &apos;Kettara&apos;</source>
        <translation>it&apos;s pronounced &apos;Kettara&apos;</translation>
    </message>
    <message>
        <source>free your crypto</source>
        <translation>free your crypto</translation>
    </message>
    <message>
        <source>trying SCE to AUX</source>
        <translation>trying SCE to AUX</translation>
    </message>
    <message>
        <source>grand central station</source>
        <translation>grand central station</translation>
    </message>
    <message>
        <source>creating 2000 wallets...</source>
        <translation>creating 2000 wallets...</translation>
    </message>
    <message>
        <source>please insert floppy disk #5 to continue</source>
        <translation>please insert floppy disk #5 to continue</translation>
    </message>
    <message>
        <source>counting satoshis twice</source>
        <translation>counting satoshis twice</translation>
    </message>
    <message>
        <source>please wait rewinding tape</source>
        <translation>please wait rewinding tape</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>You can only run one copy of application!</source>
        <translation>You can only run one copy of application!</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>ERROR!</translation>
    </message>
    <message>
        <source>Error %1 initializing library</source>
        <translation>Error %1 initializing library</translation>
    </message>
    <message>
        <source>Unfortunately, the application has crashed. We are sorry for the inconvenience. Would you like to help us improve the application and prevent such crashes by sending a crash report?</source>
        <translation>Unfortunately, the application has crashed. We are sorry for the inconvenience. Would you like to help us improve the application and prevent such crashes by sending a crash report?</translation>
    </message>
    <message>
        <source>Kettara has stopped working</source>
        <translation>Kettara has stopped working</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QRPrintableScreenManager</name>
    <message>
        <source>Date: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Page %1/%2</source>
        <translation>Page %1/%2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Update in progress</source>
        <translation>Update in progress</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Check your device for further instructions.</translation>
    </message>
    <message>
        <source>Change device name</source>
        <translation>Change device name</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Device action required</translation>
    </message>
    <message>
        <source>Confirm the new device name on your Kettara</source>
        <translation>Confirm the new device name on your Kettara</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Not supported</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation that requires the firmware and software to be compatible. Please update your firmware.</source>
        <translation>Changing the global PIN is a sensitive operation that requires the firmware and software to be compatible. Please update your firmware.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation!</source>
        <translation>Changing the global PIN is a sensitive operation!</translation>
    </message>
    <message>
        <source>IF YOU FORGET YOUR GLOBAL PIN OR YOU DISCONNECT THE DEVICE DURING ENCRYPTION ALL OF YOUR WALLETS WILL BE PERMANENTLY LOST!</source>
        <translation>IF YOU FORGET YOUR GLOBAL PIN OR YOU DISCONNECT THE DEVICE DURING ENCRYPTION ALL OF YOUR WALLETS WILL BE PERMANENTLY LOST!</translation>
    </message>
    <message>
        <source> CONFIRM THAT YOU HAVE MADE A BACKUP BEFORE PROCEEDING!</source>
        <translation> CONFIRM THAT YOU HAVE MADE A BACKUP BEFORE PROCEEDING!</translation>
    </message>
    <message>
        <source>Change global password/PIN</source>
        <translation>Change global password/PIN</translation>
    </message>
    <message>
        <source>Device working</source>
        <translation>Device working</translation>
    </message>
    <message>
        <source>Reading SD card...</source>
        <translation>Reading SD card...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Are you sure you want to format (erase) this SD card?</source>
        <translation>Are you sure you want to format (erase) this SD card?</translation>
    </message>
    <message>
        <source>Please confirm the formatting on your Kettara.</source>
        <translation>Please confirm the formatting on your Kettara.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Backup Failed</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>Your backup failed with an error: %1</translation>
    </message>
    <message>
        <source>The QR pages could not be saved in %1.</source>
        <translation>The QR pages could not be saved in %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all &quot;Don&apos;t show this again&quot; confirmation windows?</source>
        <translation>Are you sure you want to reset all &quot;Don&apos;t show this again&quot; confirmation windows?</translation>
    </message>
    <message>
        <source>Kettara settings</source>
        <translation>Kettara settings</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>Application version</translation>
    </message>
    <message>
        <source>Device firmware</source>
        <translation>Device firmware</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Application settings</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Show/Hide currencies</source>
        <translation>Show/Hide currencies</translation>
    </message>
    <message>
        <source>Update software</source>
        <translation>Update software</translation>
    </message>
    <message>
        <source>Reset all warnings</source>
        <translation>Reset all warnings</translation>
    </message>
    <message>
        <source>Add/Modify custom networks</source>
        <translation>Add/Modify custom networks</translation>
    </message>
    <message>
        <source>Add/Modify custom tokens</source>
        <translation>Add/Modify custom tokens</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Device settings</translation>
    </message>
    <message>
        <source>Rename device</source>
        <translation>Rename device</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Update firmware</translation>
    </message>
    <message>
        <source>Change global Pin/Pass</source>
        <translation>Change global Pin/Pass</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>View only mode</translation>
    </message>
    <message>
        <source>Back up &amp; restore</source>
        <translation>Back up &amp; restore</translation>
    </message>
    <message>
        <source>Back up device</source>
        <translation>Back up device</translation>
    </message>
    <message>
        <source>Restore device</source>
        <translation>Restore device</translation>
    </message>
    <message>
        <source>Erase backups</source>
        <translation>Erase backups</translation>
    </message>
    <message>
        <source>Format SD card</source>
        <translation>Format SD card</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Export settings</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Import settings</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenses</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>OSS licenses</source>
        <translation>OSS licenses</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCESS</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Device name successfully changed.</source>
        <translation>Device name successfully changed.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An SD card was not detected</source>
        <translation>An SD card was not detected</translation>
    </message>
    <message>
        <source>An unspecified error occured when fetching backups, please contact support and give them this information: 0x%1</source>
        <translation>An unspecified error occured when fetching backups, please contact support and give them this information: 0x%1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>The SD card was formatted successfully, you may now use it for backups.</source>
        <translation>The SD card was formatted successfully, you may now use it for backups.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Please choose a file</translation>
    </message>
    <message>
        <source>Kettara firmware (*.bin)</source>
        <translation>Kettara firmware (*.bin)</translation>
    </message>
    <message>
        <source>Show/Hide Currencies</source>
        <translation>Show/Hide Currencies</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Update Software</translation>
    </message>
    <message>
        <source>Reset All Warinings</source>
        <translation>Reset All Warinings</translation>
    </message>
    <message>
        <source>Add/Modify Custom Networks</source>
        <translation>Add/Modify Custom Networks</translation>
    </message>
    <message>
        <source>Add/Modify Custom Tokens</source>
        <translation>Add/Modify Custom Tokens</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Rename Device</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Update Firmware</translation>
    </message>
    <message>
        <source>Change Global Pass/PIN</source>
        <translation>Change Global Pass/PIN</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>Restore Device</translation>
    </message>
    <message>
        <source>Format SD Card</source>
        <translation>Format SD Card</translation>
    </message>
    <message>
        <source>Back up Device</source>
        <translation>Back up Device</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Stop right there</source>
        <translation>Stop right there</translation>
    </message>
    <message>
        <source>Remove backups</source>
        <translation>Remove backups</translation>
    </message>
    <message>
        <source>Choose one of the &lt;b&gt;settings&lt;/b&gt; on the left side.</source>
        <translation>Choose one of the &lt;b&gt;settings&lt;/b&gt; on the left side.</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: This SD card contains %1 backups, are you sure you want to format (erase) it?</source>
        <comment>number of backups on the card</comment>
        <translation>
            <numerusform>WARNING: This SD card contains %1 backup, are you sure you want to format (erase) it?</numerusform>
            <numerusform>WARNING: This SD card contains %1 backups, are you sure you want to format (erase) it?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignMessageCopyRow</name>
    <message>
        <source>Copied!</source>
        <translation>Copied!</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>SEND</source>
        <translation>SEND</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Speed Up</source>
        <translation>Speed Up</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegate</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Unregister</translation>
    </message>
    <message>
        <source>Send NFT</source>
        <translation>Send NFT</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>Please only send to %1 addresses!&lt;br&gt;</source>
        <translation>Please only send to %1 addresses!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party.</source>
        <translation>Contains unknown data provided by 3rd party.</translation>
    </message>
    <message>
        <source>Contains custom instructions provided by 3rd party.</source>
        <translation>Contains custom instructions provided by 3rd party.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>From pool ID:
%1</source>
        <translation>From pool ID:
%1</translation>
    </message>
    <message>
        <source>To pool name:
%1</source>
        <translation>To pool name:
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>To pool ID:
%1</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Send To</source>
        <translation>Send To</translation>
    </message>
    <message>
        <source>To (%1)</source>
        <translation>To (%1)</translation>
    </message>
    <message>
        <source>You are approving currency transfer of %1 from %3 to %2 network</source>
        <translation>You are approving currency transfer of %1 from %3 to %2 network</translation>
    </message>
    <message>
        <source>You are transfering %1 from %3 to %2 network</source>
        <translation>You are transfering %1 from %3 to %2 network</translation>
    </message>
    <message>
        <source>&lt;br&gt;Approval grants 3rd party access to your funds! </source>
        <translation>&lt;br&gt;Approval grants 3rd party access to your funds! </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Warning: </translation>
    </message>
    <message>
        <source>You are transfering funds via &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;. Gas limit and gas price was obtained from %1, we suggest you leave them as they are preset.&lt;br&gt;&lt;br&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%3&lt;/font&gt;</source>
        <translation>You are transfering funds via &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;. Gas limit and gas price was obtained from %1, we suggest you leave them as they are preset.&lt;br&gt;&lt;br&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%3&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>Not enough funds for this transaction.</translation>
    </message>
    <message>
        <source>You must withdraw the awards before unregistering!</source>
        <translation>You must withdraw the awards before unregistering!</translation>
    </message>
    <message>
        <source>ERROR: UNKNOWN ACTION</source>
        <translation>ERROR: UNKNOWN ACTION</translation>
    </message>
    <message>
        <source>Cannot create wallet</source>
        <translation>Cannot create wallet</translation>
    </message>
    <message>
        <source>Destination wallet does not exist. You are not sending enough funds to pay for creation of the destination wallet! Send at least %1 %2.</source>
        <translation>Destination wallet does not exist. You are not sending enough funds to pay for creation of the destination wallet! Send at least %1 %2.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot create token wallet</source>
        <translation>Cannot create token wallet</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. You don&apos;t have enough funds in your %2 wallet to pay for destination token wallet creation! This would cost %1 %2.</source>
        <translation>Destination token wallet does not exist. You don&apos;t have enough funds in your %2 wallet to pay for destination token wallet creation! This would cost %1 %2.</translation>
    </message>
    <message>
        <source>Create token wallet?</source>
        <translation>Create token wallet?</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional %1 %2.</source>
        <translation>Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional %1 %2.</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist and can not be created because you entered a token address for destination.</source>
        <translation>Destination token wallet does not exist and can not be created because you entered a token address for destination.</translation>
    </message>
    <message>
        <source>You are attempting to send to an account that doesn&apos;t exist. </source>
        <translation>You are attempting to send to an account that doesn&apos;t exist. </translation>
    </message>
    <message>
        <source>Would you like to create it?</source>
        <translation>Would you like to create it?</translation>
    </message>
    <message>
        <source>Would you like to pay for its creation? This will cost you an additional %1 %2.</source>
        <translation>Would you like to pay for its creation? This will cost you an additional %1 %2.</translation>
    </message>
    <message>
        <source>Would you like to subtract the account creation fee of %1 %2 from the final total automatically?&lt;br&gt;&lt;br&gt;This would make the final send amount:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</source>
        <translation>Would you like to subtract the account creation fee of %1 %2 from the final total automatically?&lt;br&gt;&lt;br&gt;This would make the final send amount:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Sending this much would leave you with %1 %2, which is not enough to pay the %3 %2 creation fee.</source>
        <translation>Sending this much would leave you with %1 %2, which is not enough to pay the %3 %2 creation fee.</translation>
    </message>
    <message>
        <source>Create account?</source>
        <translation>Create account?</translation>
    </message>
    <message>
        <source>Cannot create</source>
        <translation>Cannot create</translation>
    </message>
    <message>
        <source>AE_Error</source>
        <translation>AE_Error</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: %1</source>
        <translation>An unexpected error occured. Error code: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The webservice could not be reached or sent an invalid response. Please check our server status page for more information or contact our support if this happens often.</source>
        <translation>The webservice could not be reached or sent an invalid response. Please check our server status page for more information or contact our support if this happens often.</translation>
    </message>
    <message>
        <source>Please enter a destination address!</source>
        <translation>Please enter a destination address!</translation>
    </message>
    <message>
        <source>This address type is not supported.</source>
        <translation>This address type is not supported.</translation>
    </message>
    <message>
        <source>Destination tag cannot be larger than 4294967295!</source>
        <translation>Destination tag cannot be larger than 4294967295!</translation>
    </message>
    <message>
        <source>Ripple doesn&apos;t allow sending to source address!</source>
        <translation>Ripple doesn&apos;t allow sending to source address!</translation>
    </message>
    <message>
        <source>Please enter amount.</source>
        <translation>Please enter amount.</translation>
    </message>
    <message>
        <source>A minimum of 1 %1 fee is needed.</source>
        <translation>A minimum of 1 %1 fee is needed.</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>That is not a valid %1 address.</translation>
    </message>
    <message>
        <source>You do not have enough %3 on %1 to pay for the fee. You have: %2 %3</source>
        <translation>You do not have enough %3 on %1 to pay for the fee. You have: %2 %3</translation>
    </message>
    <message>
        <source>You do not have enough %1 to pay for this transaction.</source>
        <translation>You do not have enough %1 to pay for this transaction.</translation>
    </message>
    <message>
        <source>You are sending to an empty %1 account, you need to send at least %2 %1</source>
        <translation>You are sending to an empty %1 account, you need to send at least %2 %1</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: TE_%1</source>
        <translation>An unexpected error occured. Error code: TE_%1</translation>
    </message>
    <message>
        <source>High Transaction Fee!</source>
        <translation>High Transaction Fee!</translation>
    </message>
    <message>
        <source>Unusual fee</source>
        <translation>Unusual fee</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee below recommended limits, the transaction may be rejected by the network. Are you sure you want to continue?</source>
        <translation>You submitted the transaction with a fee below recommended limits, the transaction may be rejected by the network. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee far above recommended limits. Your transaction would likely succeed with lower fees. Are you sure you want to continue?</source>
        <translation>You submitted the transaction with a fee far above recommended limits. Your transaction would likely succeed with lower fees. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact their support and give them this information: Unfunded %1 account - %2 - with minAmount: %3</source>
        <translation>The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact their support and give them this information: Unfunded %1 account - %2 - with minAmount: %3</translation>
    </message>
    <message>
        <source>Exchange transaction</source>
        <translation>Exchange transaction</translation>
    </message>
    <message>
        <source>Please confirm that the exchange transaction details are correct. The exchange-supplied information will be cryptographically verified on your Kettara.</source>
        <translation>Please confirm that the exchange transaction details are correct. The exchange-supplied information will be cryptographically verified on your Kettara.</translation>
    </message>
    <message>
        <source>Transaction timed out.</source>
        <translation>Transaction timed out.</translation>
    </message>
    <message>
        <source>You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?</source>
        <translation>You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?</translation>
    </message>
    <message>
        <source>Total amount in this wallet is too low to perform this action!</source>
        <translation>Total amount in this wallet is too low to perform this action!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Proceeding will leave your wallet unable to spend rewards. Keep some ADA to maintain access.</source>
        <translation>Proceeding will leave your wallet unable to spend rewards. Keep some ADA to maintain access.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>The transaction is being sent to the blockchain. Please wait...</source>
        <translation>The transaction is being sent to the blockchain. Please wait...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Original transaction already confirmed, speedup not possible!</source>
        <translation>Original transaction already confirmed, speedup not possible!</translation>
    </message>
    <message>
        <source>Speedup fee too low!</source>
        <translation>Speedup fee too low!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>Transaction sent successfully!</translation>
    </message>
    <message>
        <source>KYC required</source>
        <translation>KYC required</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.&lt;br&gt;&lt;br&gt;Please send an email with the following information:&lt;br&gt;&lt;br&gt;&lt;b&gt;Transaction ID&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;To&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;and you will be contacted by the exchange staff.</source>
        <translation>This transaction is held by the exchange. They require you to submit personal information to verify your identity.&lt;br&gt;&lt;br&gt;Please send an email with the following information:&lt;br&gt;&lt;br&gt;&lt;b&gt;Transaction ID&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;To&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;and you will be contacted by the exchange staff.</translation>
    </message>
    <message>
        <source>Exchange ID: %1</source>
        <translation>Exchange ID: %1</translation>
    </message>
    <message>
        <source>Hello,

I would like to verify my identity for the transaction: %1</source>
        <translation>Hello,

I would like to verify my identity for the transaction: %1</translation>
    </message>
    <message>
        <source>Enter a gas price above 0: the network&apos;s gas prices could not be fetched.</source>
        <translation>Enter a gas price above 0: the network&apos;s gas prices could not be fetched.</translation>
    </message>
    <message>
        <source>Enter a fee above 0: the network&apos;s fees could not be fetched.</source>
        <translation>Enter a fee above 0: the network&apos;s fees could not be fetched.</translation>
    </message>
    <message>
        <source>Enter a gas price above 0.</source>
        <translation>Enter a gas price above 0.</translation>
    </message>
    <message>
        <source>Enter a fee above 0.</source>
        <translation>Enter a fee above 0.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices are still being fetched. Confirm once they are shown, or enter a gas price of your own in manual mode.</source>
        <translation>The network&apos;s gas prices are still being fetched. Confirm once they are shown, or enter a gas price of your own in manual mode.</translation>
    </message>
    <message>
        <source>The network&apos;s fees are still being fetched. Confirm once they are shown, or enter a fee of your own in manual mode.</source>
        <translation>The network&apos;s fees are still being fetched. Confirm once they are shown, or enter a fee of your own in manual mode.</translation>
    </message>
    <message>
        <source>A speed-up must pay more than the transaction it replaces: enter at least %1 %2.</source>
        <translation>A speed-up must pay more than the transaction it replaces: enter at least %1 %2.</translation>
    </message>
    <message>
        <source>The transaction to speed up was not found: it may have been mined or dropped meanwhile, so nothing was signed.</source>
        <translation>The transaction to speed up was not found: it may have been mined or dropped meanwhile, so nothing was signed.</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees! Are you sure you want to proceed?</source>
        <translation>This transaction would cost %1 in fees! Are you sure you want to proceed?</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees, and the value of what it sends is not known! Are you sure you want to proceed?</source>
        <translation>This transaction would cost %1 in fees, and the value of what it sends is not known! Are you sure you want to proceed?</translation>
    </message>
</context>
<context>
    <name>TotalAmountContainer</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Max fee</translation>
    </message>
    <message>
        <source>Approximate fee</source>
        <translation>Approximate fee</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Additional funds needed:</source>
        <translation>Additional funds needed:</translation>
    </message>
    <message>
        <source>Sending Cardano (tokens) currently requires %1 to be included in the transaction. This is required by Cardano protocol.</source>
        <translation>Sending Cardano (tokens) currently requires %1 to be included in the transaction. This is required by Cardano protocol.</translation>
    </message>
    <message>
        <source>Relay fee: </source>
        <translation>Relay fee: </translation>
    </message>
    <message>
        <source>Due to the nature of %1 blockchain, transaction fees can change with each block.</source>
        <translation>Due to the nature of %1 blockchain, transaction fees can change with each block.</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsPerson</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPY ADDRESS</translation>
    </message>
    <message>
        <source>Confirmed transaction</source>
        <translation>Confirmed transaction</translation>
    </message>
    <message>
        <source>Rejected transaction</source>
        <translation>Rejected transaction</translation>
    </message>
    <message>
        <source>Pending transaction</source>
        <translation>Pending transaction</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>COPIED!</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>You</source>
        <translation>You</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Contract address</translation>
    </message>
    <message>
        <source>Replaced by another transaction of the same nonce: nothing was paid</source>
        <translation>Replaced by another transaction of the same nonce: nothing was paid</translation>
    </message>
    <message>
        <source>Not sent: the network does not have this transaction, so nothing was paid</source>
        <translation>Not sent: the network does not have this transaction, so nothing was paid</translation>
    </message>
    <message>
        <source>Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells</source>
        <translation>Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells</translation>
    </message>
    <message>
        <source>Waits for nonce %1 of this account, which the network does not have: the next send takes it</source>
        <translation>Waits for nonce %1 of this account, which the network does not have: the next send takes it</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsTxHash</name>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Click here to copy the Transaction ID</translation>
    </message>
    <message>
        <source>Receiver transaction ID</source>
        <translation>Receiver transaction ID</translation>
    </message>
    <message>
        <source>Sender transaction ID</source>
        <translation>Sender transaction ID</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copied!</translation>
    </message>
</context>
<context>
    <name>TransactionFeeSlider</name>
    <message>
        <source>This currency has a fixed fee %1 %2 per transaction.</source>
        <translation>This currency has a fixed fee %1 %2 per transaction.</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Gas price</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Transaction tip</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Transaction fee</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Turn on advanced mode to use this feature.</translation>
    </message>
    <message>
        <source>Switch to manual fees</source>
        <translation>Switch to manual fees</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Only level</source>
        <translation>Only level</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Fixed fee</translation>
    </message>
</context>
<context>
    <name>TransactionGenerator</name>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCESS</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>Transaction sent successfully!</translation>
    </message>
</context>
<context>
    <name>TransactionsList</name>
    <message>
        <source>TOKEN</source>
        <translation>TOKEN</translation>
    </message>
    <message>
        <source>NFT id: </source>
        <translation>NFT id: </translation>
    </message>
    <message>
        <source>UNDEFINED</source>
        <translation>UNDEFINED</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>EXCHANGE OF %1 IN PROGRESS</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>EXCHANGED %1 TO %2</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>EXCHANGE OF %1 REFUNDED</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>SENT TOKEN</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>RECEIVED TOKEN</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>SENT</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>RECEIVED</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CREATE ACCOUNT</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>REGISTER ADDRESS</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>UNREGISTER ADDRESS</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>DELEGATE TO POOL</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>DRep ACTION</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>APPROVED FOR TRANSFER</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRANSFER OUT</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>SENT NFT</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>RECEIVED NFT</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>EXCHANGE</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNKNOWN</translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Speed up %1 transaction</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Speed up</translation>
    </message>
    <message>
        <source>Exchange verification of transaction %1</source>
        <translation>Exchange verification of transaction %1</translation>
    </message>
    <message>
        <source>Transaction ID: %1</source>
        <translation>Transaction ID: %1</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Please send an email with the following information:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;To&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>and you will be contacted by the exchange staff.</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>KYC Required</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Transaction List</source>
        <translation>Transaction List</translation>
    </message>
    <message>
        <source>Click to show transactions</source>
        <translation>Click to show transactions</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Click here to learn more.</translation>
    </message>
    <message>
        <source>Transaction was rejected</source>
        <translation>Transaction was rejected</translation>
    </message>
    <message>
        <source>Transaction is pending</source>
        <translation>Transaction is pending</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Speed the transaction up by paying higher fees</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Show Details</translation>
    </message>
    <message>
        <source>TxHash</source>
        <translation>TxHash</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Transactions list provided by %1</translation>
    </message>
    <message>
        <source>Replaced by another transaction of the same nonce: nothing was paid</source>
        <translation>Replaced by another transaction of the same nonce: nothing was paid</translation>
    </message>
    <message>
        <source>Not sent: the network does not have this transaction, so nothing was paid</source>
        <translation>Not sent: the network does not have this transaction, so nothing was paid</translation>
    </message>
    <message>
        <source>Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells</source>
        <translation>Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells</translation>
    </message>
    <message>
        <source>Waits for nonce %1 of this account, which the network does not have: the next send takes it</source>
        <translation>Waits for nonce %1 of this account, which the network does not have: the next send takes it</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NOT PAID</translation>
    </message>
</context>
<context>
    <name>TutorialManager</name>
    <message>
        <source>WELCOME</source>
        <translation>WELCOME</translation>
    </message>
    <message>
        <source>Thank you for your purchase of Kettara.&lt;br&gt;&lt;br&gt; This tutorial will introduce you to the basic safety requirements for your Kettara crypto wallet. Kettara has many security features and one of the most fundamental is the &lt;b&gt;Global&lt;/b&gt; password and pin. This password and pin is used to lock/encrypt the entire device.</source>
        <translation>Thank you for your purchase of Kettara.&lt;br&gt;&lt;br&gt; This tutorial will introduce you to the basic safety requirements for your Kettara crypto wallet. Kettara has many security features and one of the most fundamental is the &lt;b&gt;Global&lt;/b&gt; password and pin. This password and pin is used to lock/encrypt the entire device.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SECURITY</translation>
    </message>
    <message>
        <source>Make sure you choose a long and secure password and pin combination. Both ensure that all your crypto wallets are protected.&lt;br&gt;&lt;br&gt; For additional security you will have an option to specify an additional password and pin individual to every wallet. Only when the device password and pin and optionally wallet password and pin are entered correctly will you have access to your crypto wallets.&lt;br&gt;&lt;br&gt;&lt;b&gt;MAKE SURE TO CHOOSE A GOOD DEVICE AND WALLET PASSWORD AND PIN AND REMEMBER THEM!&lt;br&gt;&lt;br&gt; WITHOUT THEM NO RECOVERY IS POSSIBLE! &lt;br&gt;&lt;/b&gt;&lt;br&gt;For tips on password and pin &lt;a href=&quot;%1&quot;&gt;CLICK HERE&lt;/a&gt;.</source>
        <translation>Make sure you choose a long and secure password and pin combination. Both ensure that all your crypto wallets are protected.&lt;br&gt;&lt;br&gt; For additional security you will have an option to specify an additional password and pin individual to every wallet. Only when the device password and pin and optionally wallet password and pin are entered correctly will you have access to your crypto wallets.&lt;br&gt;&lt;br&gt;&lt;b&gt;MAKE SURE TO CHOOSE A GOOD DEVICE AND WALLET PASSWORD AND PIN AND REMEMBER THEM!&lt;br&gt;&lt;br&gt; WITHOUT THEM NO RECOVERY IS POSSIBLE! &lt;br&gt;&lt;/b&gt;&lt;br&gt;For tips on password and pin &lt;a href=&quot;%1&quot;&gt;CLICK HERE&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Set global password and PIN</source>
        <translation>Set global password and PIN</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>You disconnected the device being configured.</source>
        <translation>You disconnected the device being configured.</translation>
    </message>
    <message>
        <source>Device already set up</source>
        <translation>Device already set up</translation>
    </message>
    <message>
        <source>This device already has a global password and PIN. Enter that password here and the PIN on the device to unlock it.</source>
        <translation>This device already has a global password and PIN. Enter that password here and the PIN on the device to unlock it.</translation>
    </message>
</context>
<context>
    <name>UnlockedScreen</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release!</source>
        <translation>Kettara is deprecating EOS support, and will remove it in next release!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>You must enable WalletConnect in &quot;Settings/Application Settings/Preferences&quot; first!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Open settings</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>View only mode</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portfolio</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>My NFTs</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Add wallet</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Export to mobile</source>
        <translation>Export to mobile</translation>
    </message>
    <message>
        <source>Not backed up</source>
        <translation>Not backed up</translation>
    </message>
    <message>
        <source>Backed up</source>
        <translation>Backed up</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Certificate error</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>API rate limit reached</translation>
    </message>
    <message>
        <source>### Networks with issues:</source>
        <translation>### Networks with issues:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Click here to view all transactions</source>
        <translation>Click here to view all transactions</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?</source>
        <translation>You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Up to date</translation>
    </message>
    <message>
        <source>Your firmware is up to date.</source>
        <translation>Your firmware is up to date.</translation>
    </message>
    <message>
        <source>Backed up?</source>
        <translation>Backed up?</translation>
    </message>
    <message>
        <source>Before proceeding you should confirm that your backup is recent.</source>
        <translation>Before proceeding you should confirm that your backup is recent.</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Update in progress</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Check your device for further instructions.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Update check failed</translation>
    </message>
    <message>
        <source>Update status: %1</source>
        <translation>Update status: %1</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>Firmware updated</source>
        <translation>Firmware updated</translation>
    </message>
    <message>
        <source>Your device is now updated.</source>
        <translation>Your device is now updated.</translation>
    </message>
    <message>
        <source>Your software is up to date.</source>
        <translation>Your software is up to date.</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Update Check Failed</translation>
    </message>
    <message>
        <source>Update Status: %1</source>
        <translation>Update Status: %1</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>COPIED!</source>
        <translation>COPIED!</translation>
    </message>
    <message>
        <source>This wallet is</source>
        <translation>This wallet is</translation>
    </message>
    <message>
        <source>secure!</source>
        <translation>secure!</translation>
    </message>
    <message>
        <source>NOT secure!</source>
        <translation>NOT secure!</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFTs</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Reveal private key</translation>
    </message>
    <message>
        <source>Click here to edit wallet name</source>
        <translation>Click here to edit wallet name</translation>
    </message>
    <message>
        <source>Click here to copy account name</source>
        <translation>Click here to copy account name</translation>
    </message>
    <message>
        <source>Click here to copy address</source>
        <translation>Click here to copy address</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>SEND</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>You do not have enough funds in this wallet to preform this action</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>TRADE</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>RECEIVE</translation>
    </message>
</context>
<context>
    <name>WalletConnect2</name>
    <message>
        <source>Connection to the WalletConnect relay lost</source>
        <translation>Connection to the WalletConnect relay lost</translation>
    </message>
    <message>
        <source>Required currency %1 is not enabled</source>
        <translation>Required currency %1 is not enabled</translation>
    </message>
    <message>
        <source>No wallets for required currency %1</source>
        <translation>No wallets for required currency %1</translation>
    </message>
    <message>
        <source>Connection request contains an unknown currency</source>
        <translation>Connection request contains an unknown currency</translation>
    </message>
    <message>
        <source>Remote server doesn&apos;t support proposed wallets</source>
        <translation>Remote server doesn&apos;t support proposed wallets</translation>
    </message>
</context>
<context>
    <name>WalletConnectBase</name>
    <message>
        <source>Error decoding transaction data</source>
        <translation>Error decoding transaction data</translation>
    </message>
</context>
<context>
    <name>WalletSubMenu</name>
    <message>
        <source>Device action required</source>
        <translation>Device action required</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Revealing the private key for this wallet will mark it as unsecure permanently. For maximum security we recommend creating a new secure wallet.</source>
        <translation>Revealing the private key for this wallet will mark it as unsecure permanently. For maximum security we recommend creating a new secure wallet.</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Wallet password:</translation>
    </message>
    <message>
        <source>To reveal the private key of this wallet you will need to enter its password.</source>
        <translation>To reveal the private key of this wallet you will need to enter its password.</translation>
    </message>
    <message>
        <source>REVEAL WALLET</source>
        <translation>REVEAL WALLET</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to reveal the private key of the wallet.</source>
        <translation>Please enter the Wallet PIN on your Kettara to reveal the private key of the wallet.</translation>
    </message>
    <message>
        <source>Manage NFTs</source>
        <translation>Manage NFTs</translation>
    </message>
    <message>
        <source>Staking (no Shelley funds available)</source>
        <translation>Staking (no Shelley funds available)</translation>
    </message>
    <message>
        <source>Staking</source>
        <translation>Staking</translation>
    </message>
    <message>
        <source>Staking (busy)</source>
        <translation>Staking (busy)</translation>
    </message>
    <message>
        <source>Pool details</source>
        <translation>Pool details</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegate</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>No stake pools available! Please try again later.</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Unregister</translation>
    </message>
    <message>
        <source>You must withdraw rewards first.</source>
        <translation>You must withdraw rewards first.</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Withdraw rewards</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Governance</translation>
    </message>
    <message>
        <source>Abstain from voting</source>
        <translation>Abstain from voting</translation>
    </message>
    <message>
        <source>✔ Abstain from voting</source>
        <translation>✔ Abstain from voting</translation>
    </message>
    <message>
        <source>You must register staking address first.</source>
        <translation>You must register staking address first.</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>No confidence vote</translation>
    </message>
    <message>
        <source>✔ No confidence vote</source>
        <translation>✔ No confidence vote</translation>
    </message>
    <message>
        <source>✔ Delegate to DRep</source>
        <translation>✔ Delegate to DRep</translation>
    </message>
    <message>
        <source>Delegate to DRep</source>
        <translation>Delegate to DRep</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>DRep details</translation>
    </message>
    <message>
        <source>Open parent wallet</source>
        <translation>Open parent wallet</translation>
    </message>
    <message>
        <source>Enable %1 to enable this button</source>
        <translation>Enable %1 to enable this button</translation>
    </message>
    <message>
        <source>Copy to network</source>
        <translation>Copy to network</translation>
    </message>
    <message>
        <source>Transfer out</source>
        <translation>Transfer out</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in Settings/Preferences first!</source>
        <translation>You must enable WalletConnect in Settings/Preferences first!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Turn on WalletConnect to use this feature.</source>
        <translation>Turn on WalletConnect to use this feature.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Wallet password</translation>
    </message>
    <message>
        <source>Changing Wallet Password for %1
%2</source>
        <translation>Changing Wallet Password for %1
%2</translation>
    </message>
    <message>
        <source>Transaction list</source>
        <translation>Transaction list</translation>
    </message>
    <message>
        <source>Show wallet</source>
        <translation>Show wallet</translation>
    </message>
    <message>
        <source>Hide wallet</source>
        <translation>Hide wallet</translation>
    </message>
    <message>
        <source>The wallet&apos;s visibility could not be changed.</source>
        <translation>The wallet&apos;s visibility could not be changed.</translation>
    </message>
    <message>
        <source>Are you sure you want to hide this wallet?</source>
        <translation>Are you sure you want to hide this wallet?</translation>
    </message>
    <message>
        <source>Secure now</source>
        <translation>Secure now</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Rename wallet</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>Sign message</translation>
    </message>
    <message>
        <source>Your firmware is too old and should be updated immediately!</source>
        <translation>Your firmware is too old and should be updated immediately!</translation>
    </message>
    <message>
        <source>To sign message with this wallet you will need to enter its password.</source>
        <translation>To sign message with this wallet you will need to enter its password.</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to sign the data.</source>
        <translation>Please enter the Wallet PIN on your Kettara to sign the data.</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Reveal private key</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Verify wallet</translation>
    </message>
    <message>
        <source>Wallet password: </source>
        <translation>Wallet password: </translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: %1&lt;br&gt;</source>
        <translation>Wallet address: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet name: %2</source>
        <translation>Wallet name: %2</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCESS</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>Both the wallet PIN and wallet Password are correct.</translation>
    </message>
    <message>
        <source>Detect tokens</source>
        <translation>Detect tokens</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Custom token definitions</translation>
    </message>
    <message>
        <source>No new custom token definitions were found for this wallet.</source>
        <translation>No new custom token definitions were found for this wallet.</translation>
    </message>
    <message>
        <source>Erase wallet</source>
        <translation>Erase wallet</translation>
    </message>
    <message>
        <source> THERE IS NO WAY TO UNDO THIS OPERATION UNLESS YOU HAVE A BACKUP!</source>
        <translation> THERE IS NO WAY TO UNDO THIS OPERATION UNLESS YOU HAVE A BACKUP!</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO DELETE THIS WALLET?</source>
        <translation>ARE YOU ABSOLUTELY SURE YOU WANT TO DELETE THIS WALLET?</translation>
    </message>
    <message>
        <source>To erase this wallet you will need to enter its password</source>
        <translation>To erase this wallet you will need to enter its password</translation>
    </message>
    <message>
        <source>ERASE WALLET</source>
        <translation>ERASE WALLET</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to erase the wallet.</source>
        <translation>Please enter the Wallet PIN on your Kettara to erase the wallet.</translation>
    </message>
    <message>
        <source>DELETING THIS WALLET WILL ALSO MEAN YOU WILL LOSE ACCESS TO ANY %1 TOKENS THAT ARE TIED TO THE FOLLOWING WALLET:</source>
        <translation>DELETING THIS WALLET WILL ALSO MEAN YOU WILL LOSE ACCESS TO ANY %1 TOKENS THAT ARE TIED TO THE FOLLOWING WALLET:</translation>
    </message>
</context>
<context>
    <name>WalletsListView</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPY ADDRESS</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>COPIED!</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFTs</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>SEND</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>You do not have enough funds in this wallet to preform this action</translation>
    </message>
    <message>
        <source>No fiat exchange is available for this currency and you do not have enough to exchange it.</source>
        <translation>No fiat exchange is available for this currency and you do not have enough to exchange it.</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>TRADE</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Reveal private key</translation>
    </message>
</context>
<context>
    <name>Watermark</name>
    <message>
        <source>VIEW ONLY MODE</source>
        <translation>VIEW ONLY MODE</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>The place is not a file on this computer</source>
        <translation>The place is not a file on this computer</translation>
    </message>
    <message>
        <source>No space left on the device</source>
        <translation>No space left on the device</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>The folder is read-only</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>The folder does not exist</translation>
    </message>
    <message>
        <source>The file is too large for the device</source>
        <translation>The file is too large for the device</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>The file is read-only</translation>
    </message>
    <message>
        <source>The file belongs to another user</source>
        <translation>The file belongs to another user</translation>
    </message>
    <message>
        <source>The links to the file lead round in a circle or are too many</source>
        <translation>The links to the file lead round in a circle or are too many</translation>
    </message>
</context>
<context>
    <name>walletRules</name>
    <message>
        <source>Fetching exchange data, please wait...</source>
        <translation>Fetching exchange data, please wait...</translation>
    </message>
    <message>
        <source>No pairs are available for %1</source>
        <translation>No pairs are available for %1</translation>
    </message>
    <message>
        <source>Stake redelegated to pool with ID %1</source>
        <translation>Stake redelegated to pool with ID %1</translation>
    </message>
    <message>
        <source>Stake delegated to pool with ID %1</source>
        <translation>Stake delegated to pool with ID %1</translation>
    </message>
    <message>
        <source>To be able to spend rewards you must perform a Staking-&gt;Governance action!</source>
        <translation>To be able to spend rewards you must perform a Staking-&gt;Governance action!</translation>
    </message>
    <message>
        <source>Delegated to DRep ID %1</source>
        <translation>Delegated to DRep ID %1</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address.</source>
        <translation>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address.</translation>
    </message>
    <message>
        <source>Staking rewards amount: </source>
        <translation>Staking rewards amount: </translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %2 to the wallet:</source>
        <translation>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %2 to the wallet:</translation>
    </message>
    <message>
        <source>For more information please consult </source>
        <translation>For more information please consult </translation>
    </message>
    <message>
        <source>this article</source>
        <translation>this article</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>For more information please consult %1</translation>
    </message>
</context>
</TS>
