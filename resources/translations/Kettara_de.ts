<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddressList</name>
    <message>
        <source>Device action required</source>
        <translation>Aktion am Gerät erforderlich</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Kettara</source>
        <translation>Bestätigen Sie den neuen Wallet-Namen auf Ihrer Kettara</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Keine Stake-Pools verfügbar! Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>%2 is a token on %1 network. You will create a wallet on the %1 network, which is usable for %3 and all %1 tokens.&lt;br&gt;</source>
        <translation>%2 ist ein Token im Netzwerk %1. Sie erstellen eine Wallet im Netzwerk %1, die für %3 und alle %1-Token nutzbar ist.&lt;br&gt;</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ERFOLG</translation>
    </message>
    <message>
        <source>Wallet info successfully changed.</source>
        <translation>Wallet-Informationen erfolgreich geändert.</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Wallet erased</source>
        <translation>Wallet gelöscht</translation>
    </message>
    <message>
        <source>The wallet was successfully erased</source>
        <translation>Die Wallet wurde erfolgreich gelöscht</translation>
    </message>
    <message>
        <source>Reveal failed</source>
        <translation>Offenlegen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot reveal private key, please read the support article </source>
        <translation>Der private Schlüssel kann nicht offengelegt werden. Bitte lesen Sie den Support-Artikel </translation>
    </message>
    <message>
        <source>here</source>
        <translation>hier</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> für weitere Informationen.</translation>
    </message>
    <message>
        <source>Reveal success</source>
        <translation>Offenlegen erfolgreich</translation>
    </message>
    <message>
        <source>The wallet private key was revealed successfully. The wallet is now marked as unsecure.</source>
        <translation>Der private Schlüssel der Wallet wurde erfolgreich offengelegt. Die Wallet ist jetzt als unsicher markiert.</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Manage all %1 NFTs</source>
        <translation>Alle %1-NFTs verwalten</translation>
    </message>
    <message>
        <source>Stake pools</source>
        <translation>Stake-Pools</translation>
    </message>
    <message>
        <source>DReps</source>
        <translation>DReps</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Neue Wallet hinzufügen</translation>
    </message>
    <message>
        <source>Manage wallets</source>
        <translation>Wallets verwalten</translation>
    </message>
</context>
<context>
    <name>AddressListStatistic</name>
    <message>
        <source>USED / TOTAL</source>
        <translation>GENUTZT / GESAMT</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>Das gewählte Design „%1“ wurde nicht gefunden. Es wird auf das Standarddesign zurückgesetzt.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3</source>
        <translation>Das Design „%1“ enthält einen Fehler vom Typ %2 in der Eigenschaft %3</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>DESIGNFEHLER</translation>
    </message>
    <message>
        <source>%1. Reverting theme.</source>
        <translation>%1. Das Design wird zurückgesetzt.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Banners will be hidden until we have something new to show you. You can always re-enable banners in Settings-&gt;Preferences.</source>
        <translation>Banner werden ausgeblendet, bis es etwas Neues für Sie gibt. Sie können Banner jederzeit unter Einstellungen-&gt;Voreinstellungen wieder aktivieren.</translation>
    </message>
    <message>
        <source>Temporary hide banners. You can re-enable them manually in preferences.</source>
        <translation>Banner vorübergehend ausblenden. Sie können sie in den Voreinstellungen manuell wieder aktivieren.</translation>
    </message>
</context>
<context>
    <name>BigAddressList</name>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Wallet-Name</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Amount fiat</source>
        <translation>Betrag (Fiat)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Wallets</source>
        <translation>Wallets</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Gewählter Wallet-Typ</translation>
    </message>
    <message>
        <source>Type here to search wallets...</source>
        <translation>Wallets suchen …</translation>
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
        <translation>Netzwerk </translation>
    </message>
    <message>
        <source>NFT Collection</source>
        <translation>NFT-Sammlung</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Gewählter Wallet-Typ</translation>
    </message>
    <message>
        <source>Selected wallet</source>
        <translation>Gewählte Wallet</translation>
    </message>
    <message>
        <source>NFTs found</source>
        <translation>Gefundene NFTs</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Group collection</source>
        <translation>Sammlung gruppieren</translation>
    </message>
    <message>
        <source>Type here to search NFTs...</source>
        <translation>NFTs suchen …</translation>
    </message>
    <message>
        <source>NFT preview</source>
        <translation>NFT-Vorschau</translation>
    </message>
    <message>
        <source>Hover over NFT to see a preview here (if available).</source>
        <translation>Bewegen Sie den Mauszeiger über ein NFT, um hier eine Vorschau zu sehen (falls verfügbar).</translation>
    </message>
</context>
<context>
    <name>BigStakePoolList</name>
    <message>
        <source>Stake Pools</source>
        <translation>Stake-Pools</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Gewählter Wallet-Typ</translation>
    </message>
    <message>
        <source>Type here to search stake pools...</source>
        <translation>Stake-Pools suchen …</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>Stillgelegt</translation>
    </message>
    <message>
        <source>Retiring</source>
        <translation>Auslaufend</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Show empty pools</source>
        <translation>Leere Pools anzeigen</translation>
    </message>
    <message>
        <source>Show saturated pools</source>
        <translation>Gesättigte Pools anzeigen</translation>
    </message>
    <message>
        <source>ID/HASH</source>
        <translation>ID/HASH</translation>
    </message>
    <message>
        <source>NAME/DESC.</source>
        <translation>NAME/BESCHR.</translation>
    </message>
    <message>
        <source>FIXED COST</source>
        <translation>FIXKOSTEN</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARGE</translation>
    </message>
    <message>
        <source>SATURATION</source>
        <translation>SÄTTIGUNG</translation>
    </message>
</context>
<context>
    <name>BigTransactionsList</name>
    <message>
        <source>NFT ID: </source>
        <translation>NFT-ID: </translation>
    </message>
    <message>
        <source>EXCHANGE IN PROGRESS</source>
        <translation>TAUSCH LÄUFT</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>%1 IN %2 GETAUSCHT</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>TAUSCH ERSTATTET</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>HIER KLICKEN – TAUSCH-VERIFIZIERUNG ERFORDERLICH</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>TOKEN GESENDET</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>TOKEN EMPFANGEN</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>GESENDET</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>EMPFANGEN</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>KONTO ERSTELLEN</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRIEREN</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>DEREGISTRIEREN</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGIEREN</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>DRep-AKTION</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>GENEHMIGEN</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>AUSGEHENDER TRANSFER</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>NFT GESENDET</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>NFT EMPFANGEN</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>TAUSCH</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>There was an error writing to </source>
        <translation>Fehler beim Schreiben in </translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>Diese Transaktion wird vom Tauschanbieter zurückgehalten. Er verlangt persönliche Angaben zur Überprüfung Ihrer Identität.</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Bitte senden Sie eine E-Mail mit folgenden Angaben:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;Transaktions-ID&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;An&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>und die Mitarbeiter des Tauschanbieters werden Sie kontaktieren.</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>KYC erforderlich</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaktionen</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Gewählter Wallet-Typ</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>Für diesen Wallet-Typ können keine Transaktionen angezeigt werden, Senden, Empfangen und Guthaben sind jedoch weiterhin verfügbar. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Hier klicken, um mehr zu erfahren.</translation>
    </message>
    <message>
        <source>Type here to search transactions...</source>
        <translation>Transaktionen suchen …</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Spam</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Typen</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Network action</source>
        <translation>Netzwerkaktion</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>Definition des eigenen Tokens fehlt</translation>
    </message>
    <message>
        <source>Select a file to export to</source>
        <translation>Wählen Sie eine Zieldatei für den Export</translation>
    </message>
    <message>
        <source>Comma separated values files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Export of transaction data was cancelled.</source>
        <translation>Der Export der Transaktionsdaten wurde abgebrochen.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYP</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>BETRAG</translation>
    </message>
    <message>
        <source>FEE</source>
        <translation>GEBÜHR</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>VON</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>TX HASH</source>
        <translation>TX-HASH</translation>
    </message>
    <message>
        <source>DATE &amp; TIME</source>
        <translation>DATUM &amp; UHRZEIT</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Transaktionsliste bereitgestellt von %1</translation>
    </message>
    <message>
        <source>REPLACED</source>
        <translation>ERSETZT</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NICHT BEZAHLT</translation>
    </message>
    <message>
        <source>Transaction data was exported successfully.</source>
        <translation>Die Transaktionsdaten wurden erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>SENT?</source>
        <translation>GESENDET?</translation>
    </message>
    <message>
        <source>NOT KNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>NOT SENT</source>
        <translation>NICHT GESENDET</translation>
    </message>
</context>
<context>
    <name>CameraSelector</name>
    <message>
        <source>Select camera</source>
        <translation>Kamera auswählen</translation>
    </message>
</context>
<context>
    <name>CurrencyAmount</name>
    <message>
        <source>Error(s):</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Zertifikatsfehler</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>API-Anfragelimit erreicht</translation>
    </message>
    <message>
        <source>Incomplete data</source>
        <translation>Unvollständige Daten</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Netzwerk %1</translation>
    </message>
    <message>
        <source>Network issues</source>
        <translation>Netzwerkprobleme</translation>
    </message>
    <message>
        <source>Click to edit %1 network settings!</source>
        <translation>Klicken, um die Einstellungen des Netzwerks %1 zu bearbeiten!</translation>
    </message>
    <message>
        <source>Connection issues, data is %1 %2</source>
        <translation>Verbindungsprobleme, Daten sind %1 %2</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>eingeschränkt</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Partial amount, not all wallet data is currently available.</source>
        <translation>Teilbetrag, derzeit sind nicht alle Wallet-Daten verfügbar.</translation>
    </message>
    <message>
        <source>Server not reached</source>
        <translation>Server nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>DReps</name>
    <message>
        <source>Delegated Representatives (DReps)</source>
        <translation>Delegierte Vertreter (DReps)</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Gewählter Wallet-Typ</translation>
    </message>
    <message>
        <source>Type here to search ID or name...</source>
        <translation>ID oder Name suchen …</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>ID/Name</source>
        <translation>ID/Name</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Stimmgewicht</translation>
    </message>
</context>
<context>
    <name>DeviceData</name>
    <message>
        <source>The file is larger than %1 MB: it is not a settings file.</source>
        <translation>Die Datei ist größer als %1 MB: Sie ist keine Einstellungsdatei.</translation>
    </message>
    <message>
        <source>The file holds a text longer than %1 KB: it is not a settings file.</source>
        <translation>Die Datei enthält einen Text, der länger als %1 KB ist: Sie ist keine Einstellungsdatei.</translation>
    </message>
    <message>
        <source>This file is not a settings file.</source>
        <translation>Diese Datei ist keine Einstellungsdatei.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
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
        <translation>Transaktion abgebrochen</translation>
    </message>
    <message>
        <source>No transaction will be possible because all funds are currently busy or not available.</source>
        <translation>Es ist keine Transaktion möglich, da derzeit alle Guthaben gebunden oder nicht verfügbar sind.</translation>
    </message>
    <message>
        <source>Cannot deposit %1 %2! Your balance is too low!</source>
        <translation>%1 %2 kann nicht eingezahlt werden! Ihr Guthaben ist zu niedrig!</translation>
    </message>
    <message>
        <source>The minimum amount is %1 %2</source>
        <translation>Der Mindestbetrag ist %1 %2</translation>
    </message>
    <message>
        <source>The maximum amount is %1 %2</source>
        <translation>Der Höchstbetrag ist %1 %2</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Dieser Betrag ist für dieses Tauschpaar zu hoch.</translation>
    </message>
    <message>
        <source>Insufficient fee funds in parent wallet</source>
        <translation>Unzureichendes Guthaben für Gebühren in der übergeordneten Wallet</translation>
    </message>
    <message>
        <source>Cannot send %1 %2, the minimum amount is %3 %2.</source>
        <translation>%1 %2 kann nicht gesendet werden, der Mindestbetrag ist %3 %2.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>Nicht genügend Guthaben für diese Transaktion.</translation>
    </message>
    <message>
        <source>You currently only have %1 %2 available to send from this wallet.</source>
        <translation>Sie haben derzeit nur %1 %2 zum Senden aus dieser Wallet verfügbar.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount.</source>
        <translation>Unzureichendes Guthaben für den Betrag.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.

Lower the amount or put additional funds in this wallet.</source>
        <translation>Nicht genügend Guthaben für diese Transaktion wegen höherer Beschleunigungsgebühren.

Verringern Sie den Betrag oder laden Sie zusätzliches Guthaben auf diese Wallet.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount. %1 wallets need to reserve %2 %1.</source>
        <translation>Unzureichendes Guthaben für den Betrag. %1-Wallets müssen %2 %1 als Reserve halten.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.</source>
        <translation>Nicht genügend Guthaben für diese Transaktion wegen höherer Beschleunigungsgebühren.</translation>
    </message>
    <message>
        <source>Total amount (including current fees) in this wallet is too low for transaction.</source>
        <translation>Der Gesamtbetrag (einschließlich aktueller Gebühren) in dieser Wallet ist für die Transaktion zu niedrig.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLES</translation>
    </message>
    <message>
        <source>CONVERT ALL</source>
        <translation>ALLES UMWANDELN</translation>
    </message>
    <message>
        <source>APPROVE ALL</source>
        <translation>ALLES GENEHMIGEN</translation>
    </message>
    <message>
        <source>TRANSFER ALL (APPROVED)</source>
        <translation>ALLES ÜBERTRAGEN (GENEHMIGT)</translation>
    </message>
    <message>
        <source>TRANSFER ALL</source>
        <translation>ALLES ÜBERTRAGEN</translation>
    </message>
    <message>
        <source>SEND ALL</source>
        <translation>ALLES SENDEN</translation>
    </message>
    <message>
        <source>Gas limit must not be empty, enter 21000 or more!</source>
        <translation>Das Gas-Limit darf nicht leer sein, geben Sie 21000 oder mehr ein!</translation>
    </message>
    <message>
        <source>Gas limit is too low!</source>
        <translation>Das Gas-Limit ist zu niedrig!</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error creating View only device. Error code: %1</source>
        <translation>Fehler beim Erstellen des Nur-Ansicht-Geräts. Fehlercode: %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>View only device successfully recreated.</source>
        <translation>Nur-Ansicht-Gerät erfolgreich neu erstellt.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Kettara removed support for %1. You can still export your private keys to be used with other wallets. &lt;br&gt;&lt;br&gt;More details available </source>
        <translation>Kettara unterstützt %1 nicht mehr. Sie können Ihre privaten Schlüssel weiterhin exportieren, um sie mit anderen Wallets zu verwenden. &lt;br&gt;&lt;br&gt;Weitere Details finden Sie </translation>
    </message>
    <message>
        <source>here</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>You are using an unsupported configuration and may encounter issues, please resolve this by updating your %1 to the latest version.</source>
        <translation>Sie verwenden eine nicht unterstützte Konfiguration und könnten auf Probleme stoßen. Bitte beheben Sie dies, indem Sie Ihre %1 auf die neueste Version aktualisieren.</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Unknown currency¸ (-1)</source>
        <translation>Unbekannte Währung (-1)</translation>
    </message>
    <message>
        <source>our server status page</source>
        <translation>unsere Server-Statusseite</translation>
    </message>
    <message>
        <source>You cancelled the action.</source>
        <translation>Sie haben die Aktion abgebrochen.</translation>
    </message>
    <message>
        <source>The server could not be reached. Please check your network connection or %1.</source>
        <translation>Der Server ist nicht erreichbar. Bitte prüfen Sie Ihre Netzwerkverbindung oder %1.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final CPU limit and has been rejected. Please adjust it.</source>
        <translation>Die übermittelte Transaktion würde Ihr endgültiges CPU-Limit überschreiten und wurde abgelehnt. Bitte passen Sie sie an.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final RAM limit and has been rejected. Please adjust it.</source>
        <translation>Die übermittelte Transaktion würde Ihr endgültiges RAM-Limit überschreiten und wurde abgelehnt. Bitte passen Sie sie an.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final Network limit and has been rejected. Please adjust it.</source>
        <translation>Die übermittelte Transaktion würde Ihr endgültiges Netzwerk-Limit überschreiten und wurde abgelehnt. Bitte passen Sie sie an.</translation>
    </message>
    <message>
        <source>The EOS node is overloaded, please try this transaction again later.</source>
        <translation>Der EOS-Knoten ist überlastet. Bitte versuchen Sie diese Transaktion später erneut.</translation>
    </message>
    <message>
        <source>Your Kettara was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt.</source>
        <translation>Ihre Kettara wurde während eines kritischen Vorgangs getrennt. Bitte stellen Sie sie sofort aus einem Backup wieder her! Wallets könnten fehlen oder beschädigt sein.</translation>
    </message>
    <message>
        <source>Something went wrong while preparing the update. Please check your internet connection and try again or contact support if this persists</source>
        <translation>Bei der Vorbereitung des Updates ist ein Fehler aufgetreten. Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut, oder wenden Sie sich an den Support, falls das Problem weiterhin besteht</translation>
    </message>
    <message>
        <source>The server took too long to respond with the update data. Please try again later.</source>
        <translation>Der Server hat zu lange gebraucht, um die Update-Daten zu senden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>You cancelled the update download.</source>
        <translation>Sie haben den Download des Updates abgebrochen.</translation>
    </message>
    <message>
        <source>Something went wrong while downloading the update. Please try again later or contact support if this persists.</source>
        <translation>Beim Herunterladen des Updates ist ein Fehler aufgetreten. Bitte versuchen Sie es später erneut oder wenden Sie sich an den Support, falls das Problem weiterhin besteht.</translation>
    </message>
    <message>
        <source>There was and error while restoring from the backup. Please check the SD card.</source>
        <translation>Bei der Wiederherstellung aus dem Backup ist ein Fehler aufgetreten. Bitte prüfen Sie die SD-Karte.</translation>
    </message>
    <message>
        <source>Your device is behaving maliciously, please do not continue using it and follow the instructions on </source>
        <translation>Ihr Gerät verhält sich bösartig. Bitte verwenden Sie es nicht weiter und folgen Sie den Anweisungen auf </translation>
    </message>
    <message>
        <source> this webpage</source>
        <translation> dieser Webseite</translation>
    </message>
    <message>
        <source>The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete.</source>
        <translation>Die Transaktion wurde wegen doppelter Ausgabe abgelehnt. Sie müssen warten, bis die vorherige Transaktion abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Gas limit and/or Gas price is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>Gas-Limit und/oder Gas-Preis sind zu niedrig. Ihre Transaktion wurde abgelehnt, Ihr Guthaben ist unberührt.</translation>
    </message>
    <message>
        <source>The transaction fee is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>Die Transaktionsgebühr ist zu niedrig. Ihre Transaktion wurde abgelehnt, Ihr Guthaben ist unberührt.</translation>
    </message>
    <message>
        <source>The transaction was rejected for insufficient funds, your funds are untouched.</source>
        <translation>Die Transaktion wurde wegen unzureichenden Guthabens abgelehnt, Ihr Guthaben ist unberührt.</translation>
    </message>
    <message>
        <source>You are sending more than is available.</source>
        <translation>Sie senden mehr, als verfügbar ist.</translation>
    </message>
    <message>
        <source>Destination tag is required.</source>
        <translation>Ein Destination Tag ist erforderlich.</translation>
    </message>
    <message>
        <source>A wallet with that private key already exists!</source>
        <translation>Eine Wallet mit diesem privaten Schlüssel existiert bereits!</translation>
    </message>
    <message>
        <source>The SD card could not be found. Please check that the SD card is properly inserted.</source>
        <translation>Die SD-Karte wurde nicht gefunden. Bitte prüfen Sie, ob die SD-Karte richtig eingesetzt ist.</translation>
    </message>
    <message>
        <source>Error creating backup. Your SD card might be damaged or corrupted.</source>
        <translation>Fehler beim Erstellen des Backups. Ihre SD-Karte ist möglicherweise beschädigt.</translation>
    </message>
    <message>
        <source>Error creating backup. Kettara cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32.</source>
        <translation>Fehler beim Erstellen des Backups. Kettara kann nicht auf die SD-Karte schreiben, da sie falsch formatiert ist. Bitte verwenden Sie eine andere SD-Karte oder formatieren Sie sie mit FAT32.</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.</source>
        <translation>Dieser Betrag ist für dieses Tauschpaar zu hoch. Bitte versuchen Sie es mit einem niedrigeren Betrag erneut oder wenden Sie sich an den Support des Tauschanbieters.</translation>
    </message>
    <message>
        <source>The exchange could could not be reached, please try again later.</source>
        <translation>Der Tauschanbieter ist nicht erreichbar. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The wallet password or PIN was incorrect.</source>
        <translation>Das Wallet-Passwort oder die PIN war falsch.</translation>
    </message>
    <message>
        <source>The SD card was removed during the operation.</source>
        <translation>Die SD-Karte wurde während des Vorgangs entfernt.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because the original transaction has already successfully completed.</source>
        <translation>Die Beschleunigungstransaktion kann nicht erstellt werden, da die ursprüngliche Transaktion bereits erfolgreich abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because of missing data. Try again in a couple of minutes.</source>
        <translation>Die Beschleunigungstransaktion kann wegen fehlender Daten nicht erstellt werden. Versuchen Sie es in ein paar Minuten erneut.</translation>
    </message>
    <message>
        <source>This amount is too high for this transaction, please try again with a lower amount.</source>
        <translation>Dieser Betrag ist für diese Transaktion zu hoch. Bitte versuchen Sie es mit einem niedrigeren Betrag erneut.</translation>
    </message>
    <message>
        <source>Wrong parameters!</source>
        <translation>Falsche Parameter!</translation>
    </message>
    <message>
        <source>You cancelled the action on your device.</source>
        <translation>Sie haben die Aktion auf Ihrem Gerät abgebrochen.</translation>
    </message>
    <message>
        <source>There was an error when copying your wallet (id: %1)</source>
        <translation>Beim Kopieren Ihrer Wallet ist ein Fehler aufgetreten (ID: %1)</translation>
    </message>
    <message>
        <source>You took too long to confirm the action on your device.</source>
        <translation>Sie haben die Aktion auf Ihrem Gerät nicht rechtzeitig bestätigt.</translation>
    </message>
    <message>
        <source>Device didn&apos;t respond in time.</source>
        <translation>Das Gerät hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>Wrong password or PIN. Please try again.</source>
        <translation>Falsches Passwort oder falsche PIN. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Internal Error. Please contact support and tell them what you were doing and give them this information: %1 0x%2</source>
        <translation>Interner Fehler. Bitte wenden Sie sich an den Support, beschreiben Sie, was Sie getan haben, und geben Sie folgende Informationen an: %1 0x%2</translation>
    </message>
    <message>
        <source>CRITICAL ALERT</source>
        <translation>KRITISCHE WARNUNG</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>I ACKNOWLEDGE</source>
        <translation>ICH HABE VERSTANDEN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Kompatibilität Segwit (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Bitcoin Cash New format</source>
        <translation>Bitcoin Cash neues Format</translation>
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
        <translation>Solana-Token</translation>
    </message>
    <message>
        <source>Velas Legacy</source>
        <translation>Velas Legacy</translation>
    </message>
    <message>
        <source>Unknown Type(%1)</source>
        <translation>Unbekannter Typ (%1)</translation>
    </message>
    <message>
        <source>Kettara is built with the following open-source software, fonts and pictures. Their notices and licences follow.</source>
        <translation>Kettara verwendet die folgende Open-Source-Software sowie folgende Schriften und Bilder. Ihre Hinweise und Lizenzen folgen.</translation>
    </message>
    <message>
        <source>Kettara End-User Licence Agreement</source>
        <translation>Kettara Endbenutzer-Lizenzvertrag</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>This agreement is between Halvern (&quot;we&quot;) and you, the user of the Kettara hardware wallet and of this program. It lets you use the program with your Kettara. The program never holds your private keys: they stay on your device, and every transaction is confirmed on the device itself. Keep your backups and PINs safe; nobody, including us, can recover them for you.</source>
        <translation>Dieser Vertrag wird zwischen Halvern („wir“) und Ihnen als Benutzer der Kettara-Hardware-Wallet und dieses Programms geschlossen. Er erlaubt Ihnen, das Programm mit Ihrer Kettara zu verwenden. Das Programm speichert niemals Ihre privaten Schlüssel: Sie bleiben auf Ihrem Gerät, und jede Transaktion wird auf dem Gerät selbst bestätigt. Bewahren Sie Ihre Backups und PINs sicher auf; niemand, auch wir nicht, kann sie für Sie wiederherstellen.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Vertrag</translation>
    </message>
    <message>
        <source>By installing or using the program you accept this agreement. If you do not accept it, do not install or use the program.</source>
        <translation>Mit der Installation oder Nutzung des Programms akzeptieren Sie diesen Vertrag. Wenn Sie ihn nicht akzeptieren, installieren oder nutzen Sie das Programm nicht.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>We grant you a personal, non-exclusive, non-transferable licence to install and use the program on computers you own or control, for use with Kettara devices.</source>
        <translation>Wir gewähren Ihnen eine persönliche, nicht ausschließliche, nicht übertragbare Lizenz, das Programm auf Computern, die Ihnen gehören oder die Sie kontrollieren, zur Verwendung mit Kettara-Geräten zu installieren und zu nutzen.</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>Einschränkungen</translation>
    </message>
    <message>
        <source>You may not sell, rent or sublicense the program, remove its notices, or use it to break the law or to harm others. The open-source parts of the program remain under their own licences, which this agreement does not limit.</source>
        <translation>Sie dürfen das Programm nicht verkaufen, vermieten oder unterlizenzieren, seine Hinweise nicht entfernen und es nicht verwenden, um gegen Gesetze zu verstoßen oder anderen zu schaden. Die Open-Source-Bestandteile des Programms unterliegen weiterhin ihren eigenen Lizenzen, die dieser Vertrag nicht einschränkt.</translation>
    </message>
    <message>
        <source>Privacy notices</source>
        <translation>Datenschutzhinweise</translation>
    </message>
    <message>
        <source>To show balances, rates and history, the program asks our services and public block-chain services about the addresses of your wallets. It sends no private key, password or PIN. A debug log is sent to our support only when you choose to send it.</source>
        <translation>Um Guthaben, Kurse und Verlauf anzuzeigen, fragt das Programm unsere Dienste und öffentliche Blockchain-Dienste nach den Adressen Ihrer Wallets ab. Es sendet keine privaten Schlüssel, Passwörter oder PINs. Ein Debug-Protokoll wird nur dann an unseren Support gesendet, wenn Sie es selbst senden.</translation>
    </message>
    <message>
        <source>Open-source notices</source>
        <translation>Open-Source-Hinweise</translation>
    </message>
    <message>
        <source>The program includes open-source software, fonts and pictures. Their notices and licences are listed under Licences in the settings.</source>
        <translation>Das Programm enthält Open-Source-Software, Schriften und Bilder. Ihre Hinweise und Lizenzen sind in den Einstellungen unter „Lizenzen“ aufgeführt.</translation>
    </message>
    <message>
        <source>Intellectual property notices</source>
        <translation>Hinweise zum geistigen Eigentum</translation>
    </message>
    <message>
        <source>The program, its name and its logos belong to Halvern or its licensors. Names of currencies and services belong to their owners.</source>
        <translation>Das Programm, sein Name und seine Logos gehören Halvern oder dessen Lizenzgebern. Die Namen von Währungen und Diensten gehören ihren Inhabern.</translation>
    </message>
    <message>
        <source>Disclaimers and limitations of liability</source>
        <translation>Gewährleistungsausschluss und Haftungsbeschränkung</translation>
    </message>
    <message>
        <source>The program is provided as it is, without warranties of any kind, as far as the law allows. Crypto-currency transactions cannot be undone; check every address and amount on your device before you confirm. As far as the law allows, we are not liable for lost funds, lost profits or indirect damages arising from the use of the program.</source>
        <translation>Das Programm wird, soweit gesetzlich zulässig, ohne Mängelgewähr und ohne jegliche Gewährleistung bereitgestellt. Kryptowährungstransaktionen können nicht rückgängig gemacht werden; prüfen Sie jede Adresse und jeden Betrag auf Ihrem Gerät, bevor Sie bestätigen. Soweit gesetzlich zulässig, haften wir nicht für verlorene Guthaben, entgangene Gewinne oder indirekte Schäden, die aus der Nutzung des Programms entstehen.</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>If a part of this agreement is found unenforceable, the rest remains in force. We may update this agreement with new versions of the program; the program shows the new text for your acceptance.</source>
        <translation>Sollte ein Teil dieses Vertrags nicht durchsetzbar sein, bleibt der Rest in Kraft. Wir können diesen Vertrag mit neuen Versionen des Programms aktualisieren; das Programm zeigt Ihnen den neuen Text zur Annahme an.</translation>
    </message>
    <message>
        <source>The gas price of this transaction is 0, so it was not given to your device to sign. Choose a gas price above 0 and try again.</source>
        <translation>Der Gas-Preis dieser Transaktion ist 0, deshalb wurde sie Ihrem Gerät nicht zum Signieren übergeben. Wählen Sie einen Gas-Preis über 0 und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The fee of this transaction is 0, so it was not given to your device to sign. Choose a fee above 0 and try again.</source>
        <translation>Die Gebühr dieser Transaktion ist 0, deshalb wurde sie Ihrem Gerät nicht zum Signieren übergeben. Wählen Sie eine Gebühr über 0 und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The answer of your device could not be read, so nothing was sent. Please try again.</source>
        <translation>Die Antwort Ihres Geräts konnte nicht gelesen werden, daher wurde nichts gesendet. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The server could not be reached, so it is not known whether the signed transaction was sent. Look at the wallet&apos;s transactions before you send again, and check your network connection or %1.</source>
        <translation>Der Server ist nicht erreichbar, daher ist nicht bekannt, ob die signierte Transaktion gesendet wurde. Sehen Sie sich die Transaktionen der Wallet an, bevor Sie erneut senden, und prüfen Sie Ihre Netzwerkverbindung oder %1.</translation>
    </message>
    <message>
        <source>The server answered with an error, so the signed transaction was not sent: nothing was paid or replaced. Please try again later, or check %1.</source>
        <translation>Der Server hat mit einem Fehler geantwortet, daher wurde die signierte Transaktion nicht gesendet: Es wurde nichts bezahlt oder ersetzt. Bitte versuchen Sie es später erneut oder prüfen Sie %1.</translation>
    </message>
    <message>
        <source>The server answered with an error. Please try again later, or check %1.</source>
        <translation>Der Server hat mit einem Fehler geantwortet. Bitte versuchen Sie es später erneut oder prüfen Sie %1.</translation>
    </message>
    <message>
        <source>The server could not be reached, so the signed transaction was not sent: nothing was paid or replaced. Please check your network connection or %1.</source>
        <translation>Der Server ist nicht erreichbar, daher wurde die signierte Transaktion nicht gesendet: Es wurde nichts bezahlt oder ersetzt. Bitte prüfen Sie Ihre Netzwerkverbindung oder %1.</translation>
    </message>
    <message>
        <source>The network refused the transaction, so nothing was paid or replaced: %1</source>
        <translation>Das Netzwerk hat die Transaktion abgelehnt, es wurde also nichts bezahlt oder ersetzt: %1</translation>
    </message>
</context>
<context>
    <name>Handlers</name>
    <message>
        <source>Wallet password</source>
        <translation>Wallet-Passwort</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Geben Sie das Passwort ein, um zu prüfen, ob Wallet-Passwort und PIN korrekt sind.</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Wallet prüfen</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Aktion am Gerät erforderlich</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Bitte geben Sie die Wallet-PIN auf Ihrer Kettara ein, um Passwort und PIN der Wallet zu prüfen.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Click here for more info about %1</source>
        <translation>Hier klicken für weitere Infos zu %1</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Netzwerk %1</translation>
    </message>
    <message>
        <source>Customized %1 network settings!</source>
        <translation>Angepasste Einstellungen für das Netzwerk %1!</translation>
    </message>
    <message>
        <source>Details not available.</source>
        <translation>Details nicht verfügbar.</translation>
    </message>
    <message>
        <source>24H range</source>
        <translation>24-Std.-Spanne</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Marktkapitalisierung</translation>
    </message>
    <message>
        <source>24 hour trading volume</source>
        <translation>24-Stunden-Handelsvolumen</translation>
    </message>
    <message>
        <source>Fully diluted valuation</source>
        <translation>Vollständig verwässerte Bewertung</translation>
    </message>
    <message>
        <source>Circulating supply</source>
        <translation>Umlaufmenge</translation>
    </message>
    <message>
        <source>Total supply</source>
        <translation>Gesamtmenge</translation>
    </message>
    <message>
        <source>%1 price chart (%2)</source>
        <translation>Kursdiagramm %1 (%2)</translation>
    </message>
    <message>
        <source>Last updated %2. Currency %1</source>
        <translation>Zuletzt aktualisiert %2. Währung %1</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 Std.</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Provided By %1</source>
        <translation>Bereitgestellt von %1</translation>
    </message>
</context>
<context>
    <name>Init</name>
    <message>
        <source>Tx ID: </source>
        <translation>Tx-ID: </translation>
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
        <translation>Stimmenthaltung</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Misstrauensvotum</translation>
    </message>
    <message>
        <source>Vote for dRep
%1</source>
        <translation>Für DRep stimmen
%1</translation>
    </message>
</context>
<context>
    <name>KtBackup</name>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>AKTION AM GERÄT ERFORDERLICH</translation>
    </message>
    <message>
        <source>Please follow the instructions on your device to continue the backup.</source>
        <translation>Bitte folgen Sie den Anweisungen auf Ihrem Gerät, um das Backup fortzusetzen.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Backup fehlgeschlagen</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>Ihr Backup ist mit einem Fehler fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Update View only device?</source>
        <translation>Nur-Ansicht-Gerät aktualisieren?</translation>
    </message>
    <message>
        <source>View only device was detected. Do you want to update it to reflect current backup?</source>
        <translation>Ein Nur-Ansicht-Gerät wurde erkannt. Möchten Sie es auf den Stand des aktuellen Backups bringen?</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Enter your new password for View only mode. This password will be used to unlock your device in View only mode.</source>
        <translation>Geben Sie Ihr neues Passwort für den Nur-Ansicht-Modus ein. Mit diesem Passwort wird Ihr Gerät im Nur-Ansicht-Modus entsperrt.</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>Backup-Name</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Bitte wählen Sie einen Namen für Ihr Backup</translation>
    </message>
    <message>
        <source>GENERATING BACKUP</source>
        <translation>BACKUP WIRD ERSTELLT</translation>
    </message>
    <message>
        <source>Please wait ... </source>
        <translation>Bitte warten … </translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Backup erfolgreich</translation>
    </message>
    <message>
        <source>Your backup completed successfully.</source>
        <translation>Ihr Backup wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Your backup completed successfully. Please remove the MicroSD card from the Kettara and store it someplace safe. Remember that the encryption on the MicroSD is only as strong as your password/PIN combination!</source>
        <translation>Ihr Backup wurde erfolgreich abgeschlossen. Bitte entnehmen Sie die MicroSD-Karte aus der Kettara und bewahren Sie sie an einem sicheren Ort auf. Denken Sie daran: Die Verschlüsselung der MicroSD-Karte ist nur so stark wie Ihre Kombination aus Passwort und PIN!</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD-Karte</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to an &lt;b&gt;SD card&lt;/b&gt;. Before you backup, make sure your Kettara has an SD card inserted.</source>
        <translation>Sichert Ihre VERSCHLÜSSELTEN Wallet-Daten auf einer &lt;b&gt;SD-Karte&lt;/b&gt;. Stellen Sie vor dem Backup sicher, dass in Ihrer Kettara eine SD-Karte steckt.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL&lt;/b&gt; mark your wallets as backed up.</source>
        <translation>Dadurch &lt;b&gt;WERDEN&lt;/b&gt; Ihre Wallets als gesichert markiert.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to a series of &lt;b&gt;QR codes&lt;/b&gt;. Once printed these can be stored in a secure location.</source>
        <translation>Sichert Ihre VERSCHLÜSSELTEN Wallet-Daten in einer Reihe von &lt;b&gt;QR-Codes&lt;/b&gt;. Ausgedruckt lassen sie sich an einem sicheren Ort aufbewahren.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL NOT&lt;/b&gt; mark your wallets as backed up. </source>
        <translation>Dadurch werden Ihre Wallets &lt;b&gt;NICHT&lt;/b&gt; als gesichert markiert. </translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Mehr erfahren</translation>
    </message>
</context>
<context>
    <name>KtComboBoxSearch</name>
    <message>
        <source>Type here to search</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
</context>
<context>
    <name>KtCurrencies</name>
    <message>
        <source>Unknown ID: 0x</source>
        <translation>Unbekannte ID: 0x</translation>
    </message>
</context>
<context>
    <name>KtCustomNetworksSettings</name>
    <message>
        <source>Editing %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Chain ID shouldn&apos;t be empty!</source>
        <translation>Die Chain-ID darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Chain ID is too large!</source>
        <translation>Die Chain-ID ist zu groß!</translation>
    </message>
    <message>
        <source>Network name shouldn&apos;t be empty!</source>
        <translation>Der Netzwerkname darf nicht leer sein!</translation>
    </message>
    <message>
        <source>RPC URL shouldn&apos;t be empty!</source>
        <translation>Die RPC-URL darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Symbol shouldn&apos;t be empty!</source>
        <translation>Das Symbol darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be empty!</source>
        <translation>Die Dezimalstellen dürfen nicht leer sein!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be more than 77!</source>
        <translation>Es dürfen nicht mehr als 77 Dezimalstellen sein!</translation>
    </message>
    <message>
        <source>Network with this chain ID already exists!</source>
        <translation>Ein Netzwerk mit dieser Chain-ID existiert bereits!</translation>
    </message>
    <message>
        <source>Invalid number of decimals.</source>
        <translation>Ungültige Anzahl an Dezimalstellen.</translation>
    </message>
    <message>
        <source>RPC URL is invalid!</source>
        <translation>Die RPC-URL ist ungültig!</translation>
    </message>
    <message>
        <source>Chain ID is invalid! RPC returned ID %1.</source>
        <translation>Die Chain-ID ist ungültig! RPC hat die ID %1 zurückgegeben.</translation>
    </message>
    <message>
        <source>API key is invalid!</source>
        <translation>Der API-Schlüssel ist ungültig!</translation>
    </message>
    <message>
        <source>Warning: explorer URL is invalid! Only basic wallet info will be available.</source>
        <translation>Warnung: Die Explorer-URL ist ungültig! Nur grundlegende Wallet-Informationen werden verfügbar sein.</translation>
    </message>
    <message>
        <source>Network successfully added.</source>
        <translation>Netzwerk erfolgreich hinzugefügt.</translation>
    </message>
    <message>
        <source>Network successfully updated.</source>
        <translation>Netzwerk erfolgreich aktualisiert.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ERFOLG</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>An error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Ein Fehler ist aufgetreten. Bitte wenden Sie sich an den Support und geben Sie folgende Informationen an: 0x%1</translation>
    </message>
    <message>
        <source>(modified)</source>
        <translation>(geändert)</translation>
    </message>
    <message>
        <source>(predefined)</source>
        <translation>(vordefiniert)</translation>
    </message>
    <message>
        <source>Network settings successfully reset.</source>
        <translation>Netzwerkeinstellungen erfolgreich zurückgesetzt.</translation>
    </message>
    <message>
        <source>Remove %1 Network</source>
        <translation>Netzwerk %1 entfernen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this network? This will also remove all custom token definitions on this network.</source>
        <translation>Möchten Sie dieses Netzwerk wirklich entfernen? Dadurch werden auch alle eigenen Token-Definitionen in diesem Netzwerk entfernt.</translation>
    </message>
    <message>
        <source>Network successfully removed.</source>
        <translation>Netzwerk erfolgreich entfernt.</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Netzwerk auswählen</translation>
    </message>
    <message>
        <source>Add new custom network</source>
        <translation>Neues eigenes Netzwerk hinzufügen</translation>
    </message>
    <message>
        <source>Adding new custom network</source>
        <translation>Neues eigenes Netzwerk wird hinzugefügt</translation>
    </message>
    <message>
        <source>Chain ID (required):</source>
        <translation>Chain-ID (erforderlich):</translation>
    </message>
    <message>
        <source>Can&apos;t change value on predefined network</source>
        <translation>Wert kann in einem vordefinierten Netzwerk nicht geändert werden</translation>
    </message>
    <message>
        <source>Please enter Chain ID here, only numbers, no white spaces!</source>
        <translatorcomment>Short form: the chain ID field&apos;s placeholder has a fixed width.</translatorcomment>
        <translation>Chain-ID eingeben, nur Ziffern, ohne Leerzeichen!</translation>
    </message>
    <message>
        <source>Search EVM networks</source>
        <translation>EVM-Netzwerke suchen</translation>
    </message>
    <message>
        <source>Enter Network name/Chain ID</source>
        <translation>Netzwerkname/Chain-ID eingeben</translation>
    </message>
    <message>
        <source>Include Testnets</source>
        <translation>Testnetze einbeziehen</translation>
    </message>
    <message>
        <source>Test network</source>
        <translation>Testnetz</translation>
    </message>
    <message>
        <source>Deprecated network</source>
        <translation>Veraltetes Netzwerk</translation>
    </message>
    <message>
        <source>Incubating network</source>
        <translation>Netzwerk in Erprobung</translation>
    </message>
    <message>
        <source>Network name (required):</source>
        <translation>Netzwerkname (erforderlich):</translation>
    </message>
    <message>
        <source>Please enter network name here</source>
        <translation>Bitte geben Sie hier den Netzwerknamen ein</translation>
    </message>
    <message>
        <source>RPC URL (required):</source>
        <translation>RPC-URL (erforderlich):</translation>
    </message>
    <message>
        <source>Leave empty to use default RPC URL</source>
        <translation>Leer lassen, um die Standard-RPC-URL zu verwenden</translation>
    </message>
    <message>
        <source>Please enter RPC URL here</source>
        <translation>Bitte geben Sie hier die RPC-URL ein</translation>
    </message>
    <message>
        <source>Select RPC URL</source>
        <translation>RPC-URL auswählen</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Antwortzeit</translation>
    </message>
    <message>
        <source>RPC blockheight not up to date.</source>
        <translation>Blockhöhe des RPC nicht aktuell.</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Nicht erreichbar</translation>
    </message>
    <message>
        <source>Symbol (required):</source>
        <translation>Symbol (erforderlich):</translation>
    </message>
    <message>
        <source>Please enter symbol here</source>
        <translation>Bitte geben Sie hier das Symbol ein</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Dezimalstellen:</translation>
    </message>
    <message>
        <source>Please enter decimal places here</source>
        <translation>Bitte geben Sie hier die Dezimalstellen ein</translation>
    </message>
    <message>
        <source>Explorer URL (optional):</source>
        <translation>Explorer-URL (optional):</translation>
    </message>
    <message>
        <source>Leave empty to use default explorer URL</source>
        <translation>Leer lassen, um die Standard-Explorer-URL zu verwenden</translation>
    </message>
    <message>
        <source>Please enter explorer URL here</source>
        <translation>Bitte geben Sie hier die Explorer-URL ein</translation>
    </message>
    <message>
        <source>API key (optional):</source>
        <translation>API-Schlüssel (optional):</translation>
    </message>
    <message>
        <source>Please enter %1API key here, if you have it</source>
        <translation>Bitte geben Sie hier den %1API-Schlüssel ein, falls vorhanden</translation>
    </message>
    <message>
        <source>Update network</source>
        <translation>Netzwerk aktualisieren</translation>
    </message>
    <message>
        <source>Save network</source>
        <translation>Netzwerk speichern</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Vertragsadresse</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Token-Adresse</translation>
    </message>
    <message>
        <source>No wallets detected</source>
        <translation>Keine Wallets gefunden</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Netzwerk auswählen</translation>
    </message>
    <message>
        <source>Selected network</source>
        <translation>Gewähltes Netzwerk</translation>
    </message>
    <message>
        <source>Select token type</source>
        <translation>Token-Typ auswählen</translation>
    </message>
    <message>
        <source>Selected token type</source>
        <translation>Gewählter Token-Typ</translation>
    </message>
    <message>
        <source>Select token</source>
        <translation>Token auswählen</translation>
    </message>
    <message>
        <source>Selected token</source>
        <translation>Gewählter Token</translation>
    </message>
    <message>
        <source>Add new custom %1 token</source>
        <translation>Neuen eigenen %1-Token hinzufügen</translation>
    </message>
    <message>
        <source>Please enter %1 here</source>
        <translation>Bitte geben Sie hier %1 ein</translation>
    </message>
    <message>
        <source>Searching for symbol information...</source>
        <translation>Symbolinformationen werden gesucht …</translation>
    </message>
    <message>
        <source>Searching for contract information...</source>
        <translation>Vertragsinformationen werden gesucht …</translation>
    </message>
    <message>
        <source>The following information was auto-obtained from the blockchain:</source>
        <translation>Die folgenden Informationen wurden automatisch aus der Blockchain abgerufen:</translation>
    </message>
    <message>
        <source>Some fields could not be auto-obtained, please enter that information manually.</source>
        <translation>Einige Felder konnten nicht automatisch abgerufen werden. Bitte geben Sie diese Informationen manuell ein.</translation>
    </message>
    <message>
        <source>Could not fetch contract data, please enter information manually.</source>
        <translation>Vertragsdaten konnten nicht abgerufen werden. Bitte geben Sie die Informationen manuell ein.</translation>
    </message>
    <message>
        <source>Unsupported token type.</source>
        <translation>Nicht unterstützter Token-Typ.</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Dezimalstellen:</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>Vollständiger Name:</translation>
    </message>
    <message>
        <source>Short name / Ticker:</source>
        <translation>Kurzname / Ticker:</translation>
    </message>
    <message>
        <source>A token with that name already exists.</source>
        <translation>Ein Token mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>Invalid number of decimals.</source>
        <translation>Ungültige Anzahl an Dezimalstellen.</translation>
    </message>
    <message>
        <source>A token with that Short Name/Ticker already exists.</source>
        <translation>Ein Token mit diesem Kurznamen/Ticker existiert bereits.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>An unknown error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Ein unbekannter Fehler ist aufgetreten. Bitte wenden Sie sich an den Support und geben Sie folgende Informationen an: 0x%1</translation>
    </message>
    <message>
        <source>Adding new token</source>
        <translation>Neuer Token wird hinzugefügt</translation>
    </message>
    <message>
        <source>Editing: %1</source>
        <translation>Bearbeiten: %1</translation>
    </message>
    <message>
        <source>That is not a valid %1 %2.</source>
        <translation>Das ist keine gültige %1 %2.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Eigene Token-Definitionen</translation>
    </message>
    <message>
        <source>No wallets of this type exist.</source>
        <translation>Es gibt keine Wallets dieses Typs.</translation>
    </message>
    <message>
        <source>This token type is not supported.</source>
        <translation>Dieser Token-Typ wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Token deprecated!</source>
        <translation>Token veraltet!</translation>
    </message>
    <message>
        <source>It seems this token is deprecated and no longer in use or it has moved to it&apos;s own blockchain!</source>
        <translation>Dieser Token scheint veraltet zu sein und wird nicht mehr verwendet, oder er ist auf eine eigene Blockchain umgezogen!</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Hier klicken</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> für weitere Informationen.</translation>
    </message>
    <message>
        <source>Would you like to continue regardless?</source>
        <translation>Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Please enter the number of decimal places</source>
        <translation>Bitte geben Sie die Anzahl der Dezimalstellen ein</translation>
    </message>
    <message>
        <source>Invalid number of decimal places</source>
        <translation>Ungültige Anzahl an Dezimalstellen</translation>
    </message>
    <message>
        <source>Please enter the full name</source>
        <translation>Bitte geben Sie den vollständigen Namen ein</translation>
    </message>
    <message>
        <source>Please enter the short name</source>
        <translation>Bitte geben Sie den Kurznamen ein</translation>
    </message>
    <message>
        <source>Please first select token network</source>
        <translation>Bitte wählen Sie zuerst das Netzwerk des Tokens</translation>
    </message>
    <message>
        <source>Custom token created successfully.</source>
        <translation>Eigener Token erfolgreich erstellt.</translation>
    </message>
    <message>
        <source>Custom token saved successfully.</source>
        <translation>Eigener Token erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>internal error TZVR -1</source>
        <translation>Interner Fehler TZVR -1</translation>
    </message>
    <message>
        <source>Already exists!</source>
        <translation>Existiert bereits!</translation>
    </message>
    <message>
        <source>A token with this contract address already exists named &apos;%1&apos;.

 Would you like to enable it instead?</source>
        <translation>Ein Token mit dieser Vertragsadresse existiert bereits unter dem Namen „%1“.

 Möchten Sie ihn stattdessen aktivieren?</translation>
    </message>
    <message>
        <source>Token %1 was enabled</source>
        <translation>Token %1 wurde aktiviert</translation>
    </message>
    <message>
        <source>A token with this contract address already exists!</source>
        <translation>Ein Token mit dieser Vertragsadresse existiert bereits!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Token %1 was not enabled</source>
        <translation>Token %1 wurde nicht aktiviert</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later.</source>
        <translation>Möchten Sie diesen Token wirklich entfernen? Das Token-Guthaben bleibt davon unberührt, und Sie können ihn jederzeit wieder hinzufügen.</translation>
    </message>
    <message>
        <source>Token successfully removed.</source>
        <translation>Token erfolgreich entfernt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>Auto-Erkennung</translation>
    </message>
    <message>
        <source>Searching for new token definitions... please wait!</source>
        <translation>Neue Token-Definitionen werden gesucht … bitte warten!</translation>
    </message>
    <message>
        <source>No new custom token definitions were found.</source>
        <translation>Es wurden keine neuen eigenen Token-Definitionen gefunden.</translation>
    </message>
    <message>
        <source>Select network first</source>
        <translation>Zuerst Netzwerk auswählen</translation>
    </message>
    <message>
        <source>Automatic detection not available on %1 network</source>
        <translation>Automatische Erkennung im Netzwerk %1 nicht verfügbar</translation>
    </message>
    <message>
        <source>Save Token</source>
        <translation>Token speichern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativ</translation>
    </message>
</context>
<context>
    <name>KtDataView</name>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>INVALID ACCOUNT NAME!</source>
        <translation>UNGÜLTIGER KONTONAME!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Keine Stake-Pools verfügbar! Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The wallet is no longer on the device.</source>
        <translation>Die Wallet befindet sich nicht mehr auf dem Gerät.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Aktion am Gerät erforderlich</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Kettara</source>
        <translation>Bestätigen Sie den neuen Wallet-Namen auf Ihrer Kettara</translation>
    </message>
    <message>
        <source>Collection: %1</source>
        <translation>Sammlung: %1</translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Name der Sammlung: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID der Sammlung: </translation>
    </message>
    <message>
        <source>You haven&apos;t selected a delegate type for this KtListView or it doesn&apos;t exists!</source>
        <translation>Sie haben keinen Delegate-Typ für diese KtListView gewählt, oder er existiert nicht!</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Netzwerk %1</translation>
    </message>
</context>
<context>
    <name>KtEditMenu</name>
    <message>
        <source>Cut %1</source>
        <translation>%1 ausschneiden</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>%1 einfügen</translation>
    </message>
</context>
<context>
    <name>KtExportSettings</name>
    <message>
        <source>Please choose which settings do you wish to export:</source>
        <translation>Bitte wählen Sie, welche Einstellungen Sie exportieren möchten:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Eigene Token</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Eigene Netzwerke</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Angezeigte/ausgeblendete Währungen</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Nur-Ansicht-Gerät</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Select at leat one setting type to export</source>
        <translation>Wählen Sie mindestens eine Einstellungsart zum Exportieren</translation>
    </message>
    <message>
        <source>Generate QRs</source>
        <translation>QR-Codes erzeugen</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Error creating export data. (DD %1)</source>
        <translation>Fehler beim Erstellen der Exportdaten. (DD %1)</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Bitte wählen Sie eine Datei</translation>
    </message>
    <message>
        <source>Kettara Settings (*.kettaraSettings)</source>
        <translation>Kettara-Einstellungen (*.kettaraSettings)</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ERFOLG</translation>
    </message>
    <message>
        <source>Settings file has been saved.</source>
        <translation>Die Einstellungsdatei wurde gespeichert.</translation>
    </message>
    <message>
        <source>Saving settings file has failed.</source>
        <translation>Das Speichern der Einstellungsdatei ist fehlgeschlagen.</translation>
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
        <translation>US-Dollar</translation>
    </message>
    <message>
        <source>Japanese yen</source>
        <translation>Japanischer Yen</translation>
    </message>
    <message>
        <source>Chinese yuan</source>
        <translation>Chinesischer Yuan</translation>
    </message>
    <message>
        <source>Russian ruble</source>
        <translation>Russischer Rubel</translation>
    </message>
    <message>
        <source>Swiss franc</source>
        <translation>Schweizer Franken</translation>
    </message>
    <message>
        <source>Australian dollar</source>
        <translation>Australischer Dollar</translation>
    </message>
    <message>
        <source>Canadian dollar</source>
        <translation>Kanadischer Dollar</translation>
    </message>
    <message>
        <source>Indian rupee</source>
        <translation>Indische Rupie</translation>
    </message>
    <message>
        <source>Hong Kong dollar</source>
        <translation>Hongkong-Dollar</translation>
    </message>
    <message>
        <source>South Korean won</source>
        <translation>Südkoreanischer Won</translation>
    </message>
    <message>
        <source>South African rand</source>
        <translation>Südafrikanischer Rand</translation>
    </message>
    <message>
        <source>Mexican peso</source>
        <translation>Mexikanischer Peso</translation>
    </message>
    <message>
        <source>Singapore dollar</source>
        <translation>Singapur-Dollar</translation>
    </message>
    <message>
        <source>Turkish lira</source>
        <translation>Türkische Lira</translation>
    </message>
    <message>
        <source>Brazilian real</source>
        <translation>Brasilianischer Real</translation>
    </message>
    <message>
        <source>Pound sterling</source>
        <translation>Pfund Sterling</translation>
    </message>
    <message>
        <source>New Zealand dollar</source>
        <translation>Neuseeland-Dollar</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>KtImportSettings</name>
    <message>
        <source>Your settings were imported successfully!</source>
        <translation>Ihre Einstellungen wurden erfolgreich importiert!</translation>
    </message>
    <message>
        <source>Importing data... please wait!</source>
        <translation>Daten werden importiert … bitte warten!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Geben Sie Ihr neues Passwort für das Nur-Ansicht-Gerät ein. Mit diesem Passwort wird Ihr Nur-Ansicht-Gerät entsperrt.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Restores your exported settings from a file.</source>
        <translation>Stellt Ihre exportierten Einstellungen aus einer Datei wieder her.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your settings from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Stellt Ihre Einstellungen aus einer Reihe gedruckter QR-Codes wieder her. Sie benötigen eine Kamera oder Fotos der Seiten.</translation>
    </message>
    <message>
        <source>The following settings can be imported:</source>
        <translation>Folgende Einstellungen können importiert werden:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Import file doesn&apos;t contain data of this setting type</source>
        <translation>Die Importdatei enthält keine Daten dieser Einstellungsart</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Eigene Token</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Eigene Netzwerke</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Angezeigte/ausgeblendete Währungen</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Nur-Ansicht-Gerät</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Bitte schließen Sie eine Webcam an Ihren Computer an. Beachten Sie, dass Sie die Kettara-Anwendung nach dem Anschließen einer Webcam eventuell neu starten müssen.</translation>
    </message>
    <message>
        <source>IMPORTED %1/%2</source>
        <translation>IMPORTIERT %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Scannen oder importieren Sie mindestens ein Bild, um fehlende Teile anzuzeigen.</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Sie müssen alle Teile scannen. Dieser Teil fehlt noch.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>No suitable data detected</source>
        <translation>Keine geeigneten Daten erkannt</translation>
    </message>
    <message>
        <source>Select at leat one setting type to import</source>
        <translation>Wählen Sie mindestens eine Einstellungsart zum Importieren</translation>
    </message>
    <message>
        <source>Load from image</source>
        <translation>Aus Bild laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Bitte wählen Sie eine Datei</translation>
    </message>
    <message>
        <source>Kettara Settings (*.kettaraSettings)</source>
        <translation>Kettara-Einstellungen (*.kettaraSettings)</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Bitte wählen Sie eine Datei mit QR-Codes</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Bilddateien (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Error importing settings data. (File %1)</source>
        <translation>Fehler beim Importieren der Einstellungsdaten. (Datei %1)</translation>
    </message>
</context>
<context>
    <name>KtNativeEventFilter</name>
    <message>
        <source>Select folder to save the files in</source>
        <translation>Ordner zum Speichern der Dateien auswählen</translation>
    </message>
</context>
<context>
    <name>KtPopup</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Weitere Infos</translation>
    </message>
</context>
<context>
    <name>KtPreferences</name>
    <message>
        <source>Don&apos;t use</source>
        <translation>Nicht verwenden</translation>
    </message>
    <message>
        <source>Always use</source>
        <translation>Immer verwenden</translation>
    </message>
    <message>
        <source>Use for current session</source>
        <translation>Für aktuelle Sitzung verwenden</translation>
    </message>
    <message>
        <source>Wipe &amp; Don&apos;t use</source>
        <translation>Löschen &amp; nicht verwenden</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Currently N/A</source>
        <translation>Derzeit n. v.</translation>
    </message>
    <message>
        <source>Update firmware first</source>
        <translation>Zuerst Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Set up in OS</source>
        <translation>Im Betriebssystem einrichten</translation>
    </message>
    <message>
        <source>Legacy (P2PKH)</source>
        <translation>Legacy (P2PKH)</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Kompatibilität Segwit (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Native Segwit Pubkey Hash (P2WPKH)</source>
        <translation>Native Segwit Pubkey Hash (P2WPKH)</translation>
    </message>
    <message>
        <source>Select theme</source>
        <translation>Design auswählen</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>Vergleichswährung</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>AI Translated</source>
        <translation>KI-übersetzt</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>Biometrie verwenden</translation>
    </message>
    <message>
        <source>By enabling biometric authentication (such as Touch ID, Face ID on macOS or Windows Hello on Windows), you consent to using your device’s built-in biometric security features to securely store and access your passwords.&lt;br&gt;</source>
        <translation>Wenn Sie die biometrische Authentifizierung aktivieren (etwa Touch ID, Face ID unter macOS oder Windows Hello unter Windows), willigen Sie ein, dass die integrierten biometrischen Sicherheitsfunktionen Ihres Geräts genutzt werden, um Ihre Passwörter sicher zu speichern und abzurufen.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your biometric data (fingerprint, facial recognition) is never shared with us and remains securely stored on your device.</source>
        <translation>Ihre biometrischen Daten (Fingerabdruck, Gesichtserkennung) werden niemals an uns weitergegeben und bleiben sicher auf Ihrem Gerät gespeichert.</translation>
    </message>
    <message>
        <source>This feature enhances security by allowing only you to access your stored credentials.</source>
        <translation>Diese Funktion erhöht die Sicherheit, da nur Sie auf Ihre gespeicherten Zugangsdaten zugreifen können.</translation>
    </message>
    <message>
        <source>You can disable biometric authentication at any time in your system settings or Kettara Desktop Application.</source>
        <translation>Sie können die biometrische Authentifizierung jederzeit in Ihren Systemeinstellungen oder in der Kettara-Desktop-Anwendung deaktivieren.</translation>
    </message>
    <message>
        <source>By proceeding, you acknowledge and agree to use biometric authentication for password storage on this device.</source>
        <translation>Indem Sie fortfahren, bestätigen Sie, dass Sie die biometrische Authentifizierung zur Speicherung von Passwörtern auf diesem Gerät verwenden möchten.</translation>
    </message>
    <message>
        <source>Consent needed</source>
        <translation>Einwilligung erforderlich</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Einwilligen</translation>
    </message>
    <message>
        <source>I don&apos;t consent</source>
        <translation>Ich willige nicht ein</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>This will erase all currently stored biometry protected passwords and disable biometry! &lt;br&gt;&lt;br&gt;Are you sure?</source>
        <translation>Dadurch werden alle derzeit biometrisch geschützten Passwörter gelöscht und die Biometrie deaktiviert! &lt;br&gt;&lt;br&gt;Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Advanced mode:</source>
        <translation>Expertenmodus:</translation>
    </message>
    <message>
        <source>Bitcoin address type used</source>
        <translation>Verwendeter Bitcoin-Adresstyp</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio:</source>
        <translation>Währungen ohne Guthaben im Portfolio anzeigen:</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets:</source>
        <translation>Guthaben ausgeblendeter Wallets mitzählen:</translation>
    </message>
    <message>
        <source>Automatic update check:</source>
        <translation>Automatisch nach Updates suchen:</translation>
    </message>
    <message>
        <source>Enable WalletConnect:</source>
        <translation>WalletConnect aktivieren:</translation>
    </message>
    <message>
        <source>Enable wallet name lookups:</source>
        <translation>Suche nach Wallet-Namen aktivieren:</translation>
    </message>
    <message>
        <source>Show banners on main screen:</source>
        <translation>Banner auf dem Hauptbildschirm anzeigen:</translation>
    </message>
    <message>
        <source>Text zoom factor:</source>
        <translation>Textzoomfaktor:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>Confirmations until accepted:</source>
        <translation>Bestätigungen bis zur Annahme:</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Bestätigungen: </translation>
    </message>
    <message>
        <source>Warn me if fee exceeds:</source>
        <translation>Warnen, wenn die Gebühr höher ist als:</translation>
    </message>
    <message>
        <source>Amount: </source>
        <translation>Betrag: </translation>
    </message>
    <message>
        <source>Inactivity auto log out after:</source>
        <translation>Automatisch abmelden bei Inaktivität nach:</translation>
    </message>
    <message>
        <source>Minutes: </source>
        <translation>Minuten: </translation>
    </message>
    <message>
        <source>Log events on next application start:</source>
        <translation>Ereignisse beim nächsten Programmstart protokollieren:</translation>
    </message>
    <message>
        <source>Select log folder:</source>
        <translation>Protokollordner auswählen:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Open log folder:</source>
        <translation>Protokollordner öffnen:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Send log file to Kettara support:</source>
        <translation>Protokolldatei an den Kettara-Support senden:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>KtQuickFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file&apos;s name.</source>
        <translation>%1 ist ein Ordner: Geben Sie einen Dateinamen ein.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 ends with a slash, so it names a folder: type a file&apos;s name.</source>
        <translation>%1 endet mit einem Schrägstrich und bezeichnet damit einen Ordner: Geben Sie einen Dateinamen ein.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 ist eine Datei, kein Ordner.</translation>
    </message>
</context>
<context>
    <name>KtRemoveBackup</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? &lt;br&gt;&lt;br&gt;This operation can not be undone!</source>
        <translation>MÖCHTEN SIE WIRKLICH FORTFAHREN? &lt;br&gt;&lt;br&gt;Dieser Vorgang kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Aktion am Gerät erforderlich</translation>
    </message>
    <message>
        <source>Confirm removing backup(s) on your Kettara.</source>
        <translation>Bestätigen Sie das Entfernen der Backups auf Ihrer Kettara.</translation>
    </message>
    <message>
        <source>Failed to delete the following backups:</source>
        <translation>Folgende Backups konnten nicht gelöscht werden:</translation>
    </message>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Unbenanntes Backup)</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ERFOLG</translation>
    </message>
    <message>
        <source>All selected backups erased successfully.</source>
        <translation>Alle gewählten Backups wurden erfolgreich gelöscht.</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>ABGEBROCHEN</translation>
    </message>
    <message>
        <source>Action was cancelled on your device.</source>
        <translation>Die Aktion wurde auf Ihrem Gerät abgebrochen.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Failed to remove backup(s).</source>
        <translation>Backups konnten nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>SD-Karte fehlt</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>Es wurde keine SD-Karte erkannt.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Lesen der MicroSD-Karte fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>Die MicroSD-Karte konnte nicht gelesen werden. Möglicherweise ist die Karte beschädigt oder nicht richtig eingesetzt.</translation>
    </message>
    <message>
        <source>Please choose which backups do you wish to erase:</source>
        <translation>Bitte wählen Sie, welche Backups Sie löschen möchten:</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Keine Backups gefunden.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Backups werden geladen …</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message numerus="yes">
        <source>Erase %2 of %1 backup(s)</source>
        <comment>number of backups listed</comment>
        <translation>
            <numerusform>%2 von %1 Sicherung löschen</numerusform>
            <numerusform>%2 von %1 Sicherungen löschen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KtReplaceQuestion</name>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existiert bereits. Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KtRestore</name>
    <message>
        <source>SD Card</source>
        <translation>SD-Karte</translation>
    </message>
    <message>
        <source>Restores your wallet data from an SD card. Before you restore, make sure your Kettara has an SD card inserted.</source>
        <translation>Stellt Ihre Wallet-Daten von einer SD-Karte wieder her. Stellen Sie vor der Wiederherstellung sicher, dass in Ihrer Kettara eine SD-Karte steckt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING:&lt;/b&gt; All data on your Kettara will be erased!</source>
        <translation>&lt;b&gt;WARNUNG:&lt;/b&gt; Alle Daten auf Ihrer Kettara werden gelöscht!</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your wallet data from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Stellt Ihre Wallet-Daten aus einer Reihe gedruckter QR-Codes wieder her. Sie benötigen eine Kamera oder Fotos der Seiten.</translation>
    </message>
</context>
<context>
    <name>KtSearch</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Caps lock is on</source>
        <translation>Feststelltaste ist aktiv</translation>
    </message>
</context>
<context>
    <name>KtSettings</name>
    <message>
        <source>The settings file could not be made</source>
        <translation>Die Einstellungsdatei konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>The settings file is read-only</source>
        <translation>Die Einstellungsdatei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The device&apos;s identifier could not be read</source>
        <translation>Die Kennung des Geräts konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>KtShowHideCurrency</name>
    <message>
        <source>Core Currencies</source>
        <translation>Hauptwährungen</translation>
    </message>
    <message>
        <source>Core Ethereum Tokens</source>
        <translation>Ethereum-Haupttoken</translation>
    </message>
    <message>
        <source>Ethereum Custom Tokens</source>
        <translation>Eigene Ethereum-Token</translation>
    </message>
    <message>
        <source>Ethereum Test Custom Tokens</source>
        <translation>Eigene Ethereum-Testtoken</translation>
    </message>
    <message>
        <source>Polygon Custom Tokens</source>
        <translation>Eigene Polygon-Token</translation>
    </message>
    <message>
        <source>Polygon Test Custom Tokens</source>
        <translation>Eigene Polygon-Testtoken</translation>
    </message>
    <message>
        <source>BNB Smart Chain Custom Tokens</source>
        <translation>Eigene BNB Smart Chain-Token</translation>
    </message>
    <message>
        <source>BNB Smart Chain Test Custom Tokens</source>
        <translation>Eigene BNB Smart Chain-Testtoken</translation>
    </message>
    <message>
        <source>Huobi Custom Tokens</source>
        <translation>Eigene Huobi-Token</translation>
    </message>
    <message>
        <source>Huobi Test Custom Tokens</source>
        <translation>Eigene Huobi-Testtoken</translation>
    </message>
    <message>
        <source>Fantom Custom Tokens</source>
        <translation>Eigene Fantom-Token</translation>
    </message>
    <message>
        <source>Fantom Test Custom Tokens</source>
        <translation>Eigene Fantom-Testtoken</translation>
    </message>
    <message>
        <source>Cronos Custom Tokens</source>
        <translation>Eigene Cronos-Token</translation>
    </message>
    <message>
        <source>Cronos Test Custom Tokens</source>
        <translation>Eigene Cronos-Testtoken</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Custom Tokens</source>
        <translation>Eigene Avalanche C-Chain-Token</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Test Custom Tokens</source>
        <translation>Eigene Avalanche C-Chain-Testtoken</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Custom Tokens</source>
        <translation>Eigene BNB Beacon Chain-Token</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Test Custom Tokens</source>
        <translation>Eigene BNB Beacon Chain-Testtoken</translation>
    </message>
    <message>
        <source>Cardano Custom Tokens</source>
        <translation>Eigene Cardano-Token</translation>
    </message>
    <message>
        <source>Cardano Test Custom Tokens</source>
        <translation>Eigene Cardano-Testtoken</translation>
    </message>
    <message>
        <source>Solana Custom Tokens</source>
        <translation>Eigene Solana-Token</translation>
    </message>
    <message>
        <source>Solana Test Custom Tokens</source>
        <translation>Eigene Solana-Testtoken</translation>
    </message>
    <message>
        <source>Velas Custom Tokens</source>
        <translation>Eigene Velas-Token</translation>
    </message>
    <message>
        <source>Velas Test Custom Tokens</source>
        <translation>Eigene Velas-Testtoken</translation>
    </message>
    <message>
        <source>Velas Native Custom Tokens</source>
        <translation>Eigene native Velas-Token</translation>
    </message>
    <message>
        <source>Velas Native Test Custom Tokens</source>
        <translation>Eigene native Velas-Testtoken</translation>
    </message>
    <message>
        <source>Tron Custom Tokens</source>
        <translation>Eigene Tron-Token</translation>
    </message>
    <message>
        <source>Tron Test Custom Tokens</source>
        <translation>Eigene Tron-Testtoken</translation>
    </message>
    <message>
        <source>Custom Networks</source>
        <translation>Eigene Netzwerke</translation>
    </message>
    <message>
        <source>Custom Networks Tokens</source>
        <translation>Token eigener Netzwerke</translation>
    </message>
    <message>
        <source>Type here to search currencies...</source>
        <translation>Währungen suchen …</translation>
    </message>
    <message>
        <source>You must disable %1 tokens first!</source>
        <translation>Sie müssen zuerst die %1-Token deaktivieren!</translation>
    </message>
</context>
<context>
    <name>KtTransactions</name>
    <message>
        <source> - rate limit reached!</source>
        <translation> – Anfragelimit erreicht!</translation>
    </message>
</context>
<context>
    <name>KtUpdateFirmware</name>
    <message>
        <source>Current device firmware: %1</source>
        <translation>Aktuelle Geräte-Firmware: %1</translation>
    </message>
    <message>
        <source>Check for firmware update</source>
        <translation>Nach Firmware-Update suchen</translation>
    </message>
</context>
<context>
    <name>KtUpdateSoftware</name>
    <message>
        <source>Current application version: %1</source>
        <translation>Aktuelle Anwendungsversion: %1</translation>
    </message>
    <message>
        <source>Check for software update</source>
        <translation>Nach Software-Update suchen</translation>
    </message>
</context>
<context>
    <name>KtValue</name>
    <message>
        <source>Illegal multiplier</source>
        <translation>Ungültiger Multiplikator</translation>
    </message>
</context>
<context>
    <name>KtValueFiat</name>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>KtViewOnly</name>
    <message>
        <source>Create, update or remove Kettara View only device.&lt;br&gt;&lt;br&gt;This option will allow you to see all your crypto currency wallets without connecting the actual Kettara device (with limited functionality - see below).&lt;br&gt;&lt;br&gt;This will only copy public wallet addresses. Private keys will remain safely on your Kettara device.</source>
        <translation>Kettara-Nur-Ansicht-Gerät erstellen, aktualisieren oder entfernen.&lt;br&gt;&lt;br&gt;Mit dieser Option sehen Sie alle Ihre Kryptowährungs-Wallets, ohne das eigentliche Kettara-Gerät anzuschließen (mit eingeschränktem Funktionsumfang – siehe unten).&lt;br&gt;&lt;br&gt;Es werden nur öffentliche Wallet-Adressen kopiert. Die privaten Schlüssel bleiben sicher auf Ihrem Kettara-Gerät.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>View only mode features:</source>
        <translation>Funktionen des Nur-Ansicht-Modus:</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portfolio</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>Meine NFTs</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Nur Ansicht</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Wallet hinzufügen</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Update View only device</source>
        <translation>Nur-Ansicht-Gerät aktualisieren</translation>
    </message>
    <message>
        <source>Create View only device</source>
        <translation>Nur-Ansicht-Gerät erstellen</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Geben Sie Ihr neues Passwort für das Nur-Ansicht-Gerät ein. Mit diesem Passwort wird Ihr Nur-Ansicht-Gerät entsperrt.</translation>
    </message>
    <message>
        <source>Remove View only device</source>
        <translation>Nur-Ansicht-Gerät entfernen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error removing View only device. Error code: %1</source>
        <translation>Fehler beim Entfernen des Nur-Ansicht-Geräts. Fehlercode: %1</translation>
    </message>
    <message>
        <source>Device removed</source>
        <translation>Gerät entfernt</translation>
    </message>
    <message>
        <source>View only device was removed.</source>
        <translation>Das Nur-Ansicht-Gerät wurde entfernt.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>You are sure you want to remove View only device?</source>
        <translation>Möchten Sie das Nur-Ansicht-Gerät wirklich entfernen?</translation>
    </message>
</context>
<context>
    <name>KtWarningWindow</name>
    <message>
        <source>You must enable Advanced mode to use this feature.</source>
        <translation>Sie müssen den Expertenmodus aktivieren, um diese Funktion zu nutzen.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Voreinstellungen öffnen</translation>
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
        <translation>Aktion am Gerät erforderlich</translation>
    </message>
    <message>
        <source>Enter your global PIN on selected device</source>
        <translation>Geben Sie Ihre globale PIN auf dem gewählten Gerät ein</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>There&apos;s another global password already stored. Do you want to replace it with currently entered password?</source>
        <translation>Es ist bereits ein anderes globales Passwort gespeichert. Möchten Sie es durch das eben eingegebene Passwort ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Incorrect password or PIN</source>
        <translation>Falsches Passwort oder falsche PIN</translation>
    </message>
    <message>
        <source>Either your global password or global PIN was incorrect, please try again</source>
        <translation>Ihr globales Passwort oder Ihre globale PIN war falsch. Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Choose device</source>
        <translation>Gerät wählen</translation>
    </message>
    <message>
        <source>Welcome to your Kettara</source>
        <translation>Willkommen bei Ihrer Kettara</translation>
    </message>
    <message>
        <source>Biometry available</source>
        <translation>Biometrie verfügbar</translation>
    </message>
    <message>
        <source>Enter your global password</source>
        <translatorcomment>Short form: the password field&apos;s placeholder has a fixed width.</translatorcomment>
        <translation>Globales Passwort eingeben</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Kein Gerät ausgewählt</translation>
    </message>
    <message>
        <source>No device key in this build: it cannot open a device</source>
        <translation>Dieser Build enthält keinen Geräteschlüssel und kann kein Gerät öffnen</translation>
    </message>
    <message>
        <source>No device detected</source>
        <translation>Kein Gerät erkannt</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Nur-Ansicht-Modus</translation>
    </message>
    <message>
        <source>Device %1 connected %2</source>
        <translation>Gerät %1 verbunden %2</translation>
    </message>
    <message>
        <source>Initialize new device?</source>
        <translation>Neues Gerät initialisieren?</translation>
    </message>
    <message>
        <source>New device connected, would you like to initialize it now? &lt;br&gt;This will lock the current wallet</source>
        <translation>Ein neues Gerät wurde angeschlossen. Möchten Sie es jetzt initialisieren? &lt;br&gt;Dadurch wird die aktuelle Wallet gesperrt</translation>
    </message>
    <message>
        <source>Wallets Are For Pocket Money.</source>
        <translation>Wallets sind fürs Taschengeld.</translation>
    </message>
    <message>
        <source>Kettara Is For Safe Keeping.</source>
        <translation>Kettara ist für die sichere Verwahrung.</translation>
    </message>
    <message>
        <source>Learn more about Kettara and the security we use to keep your tokens and coins safe.</source>
        <translation>Erfahren Sie mehr über Kettara und die Sicherheit, mit der wir Ihre Token und Coins schützen.</translation>
    </message>
    <message>
        <source>Stay chill.</source>
        <translation>Ganz entspannt.</translation>
    </message>
    <message>
        <source>To the moon.</source>
        <translation>Bis zum Mond.</translation>
    </message>
    <message>
        <source>I&apos;m keeping your NFTs.</source>
        <translation>Ich verwahre Ihre NFTs.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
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
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1. They apply until the program ends; saving is tried again at the next change.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden: %1. Sie gelten bis zum Programmende; bei der nächsten Änderung wird erneut gespeichert.</translation>
    </message>
    <message>
        <source>Printing to the file has failed.</source>
        <translation>Das Drucken in die Datei ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The device has detected a corrupted wallet. This is a serious issue that will require you to restore from a backup. Please contact support.</source>
        <translation>Das Gerät hat eine beschädigte Wallet erkannt. Dies ist ein ernstes Problem, das eine Wiederherstellung aus einem Backup erfordert. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>There was an issue reading the wallets, please contact support with this message: %1</source>
        <translation>Beim Lesen der Wallets ist ein Problem aufgetreten. Bitte wenden Sie sich mit dieser Meldung an den Support: %1</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>DESIGNFEHLER</translation>
    </message>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>Das gewählte Design „%1“ wurde nicht gefunden. Es wird auf das Standarddesign zurückgesetzt.</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3. Reverting to default theme</source>
        <translation>Das Design „%1“ enthält einen Fehler vom Typ %2 in der Eigenschaft %3. Es wird auf das Standarddesign zurückgesetzt</translation>
    </message>
    <message>
        <source>Your settings could not be read, so the program started with its default settings. The old settings file is kept, unchanged, as %1</source>
        <translation>Ihre Einstellungen konnten nicht gelesen werden, daher wurde das Programm mit seinen Standardeinstellungen gestartet. Die alte Einstellungsdatei ist unverändert aufbewahrt als %1</translation>
    </message>
</context>
<context>
    <name>MobileInput</name>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>NFTItem</name>
    <message>
        <source>%1 network</source>
        <translation>Netzwerk %1</translation>
    </message>
</context>
<context>
    <name>NeverShowAgainSwitch</name>
    <message>
        <source>Never show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>PopupAddMissingTokens</name>
    <message>
        <source>There was an error adding custom token definitions. No definitions were added.</source>
        <translation>Beim Hinzufügen der eigenen Token-Definitionen ist ein Fehler aufgetreten. Es wurden keine Definitionen hinzugefügt.</translation>
    </message>
    <message>
        <source>All selected custom token definitions were added.</source>
        <translation>Alle gewählten eigenen Token-Definitionen wurden hinzugefügt.</translation>
    </message>
    <message>
        <source>Added custom token definitions for </source>
        <translation>Eigene Token-Definitionen hinzugefügt für </translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source> Other token definitions could not be added.</source>
        <translation> Andere Token-Definitionen konnten nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Error while adding custom token definitions.</source>
        <translation>Fehler beim Hinzufügen eigener Token-Definitionen.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Eigene Token-Definitionen</translation>
    </message>
    <message>
        <source>Auto detected tokens</source>
        <translation>Automatisch erkannte Token</translation>
    </message>
    <message>
        <source>The following supported custom token definitions were found:</source>
        <translation>Folgende unterstützte eigene Token-Definitionen wurden gefunden:</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>Auswahl hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PopupCopyToType</name>
    <message>
        <source>Select target network</source>
        <translation>Zielnetzwerk auswählen</translation>
    </message>
    <message>
        <source>New %1 wallet will be created with the same password, pin and private key.</source>
        <translation>Eine neue %1-Wallet wird mit demselben Passwort, derselben PIN und demselben privaten Schlüssel erstellt.</translation>
    </message>
    <message>
        <source>%2 (%1) wallet with this address already exists!</source>
        <translation>Eine %2-Wallet (%1) mit dieser Adresse existiert bereits!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Aktion am Gerät erforderlich</translation>
    </message>
    <message>
        <source>Confirm wallet copy on your Kettara!</source>
        <translation>Bestätigen Sie das Kopieren der Wallet auf Ihrer Kettara!</translation>
    </message>
    <message>
        <source>Copy %1 wallet</source>
        <translation>%1-Wallet kopieren</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To network</source>
        <translation>In Netzwerk</translation>
    </message>
    <message>
        <source>Current wallet password:</source>
        <translation>Aktuelles Wallet-Passwort:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ERFOLG</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Wallet successfully copied.</source>
        <translation>Wallet erfolgreich kopiert.</translation>
    </message>
</context>
<context>
    <name>PopupCurrencySelect</name>
    <message>
        <source>Select currency first to continue.</source>
        <translation>Wählen Sie zuerst eine Währung, um fortzufahren.</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Währung auswählen</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>NETZWERK</translation>
    </message>
    <message>
        <source>You do not have any wallets at the moment.
Please create a wallet first.</source>
        <translation>Sie haben derzeit keine Wallets.
Bitte erstellen Sie zuerst eine Wallet.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>PopupDReps</name>
    <message>
        <source>Copied!</source>
        <translation>Kopiert!</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <translation>ID kopieren</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>DRep-Details</translation>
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
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Stimmgewicht</translation>
    </message>
    <message>
        <source>Objectives</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>Motivations</source>
        <translation>Beweggründe</translation>
    </message>
    <message>
        <source>Qualifications</source>
        <translation>Qualifikationen</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Hinterlegung</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Wallet-Namen bearbeiten</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adresse: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PopupExchangeSelect</name>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Exchange %1 to %2</source>
        <translation>%1 in %2 tauschen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Handeln</translation>
    </message>
    <message>
        <source>Loading trading data, please wait!</source>
        <translation>Handelsdaten werden geladen, bitte warten!</translation>
    </message>
    <message>
        <source>No trading options available!</source>
        <translation>Keine Handelsoptionen verfügbar!</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange pairs, please try again later.</source>
        <translation>Beim Abrufen der Tauschpaare ist ein Fehler aufgetreten. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>Für den Kauf von %1 sind keine Angebote verfügbar.</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>Sie haben nicht genug %1 in dieser Wallet, um sie als Quelle zu verwenden.</translation>
    </message>
    <message>
        <source>Unavailable in View only mode.</source>
        <translation>Im Nur-Ansicht-Modus nicht verfügbar.</translation>
    </message>
    <message>
        <source>There are no exchange pairs available for %1.</source>
        <translation>Für %1 sind keine Tauschpaare verfügbar.</translation>
    </message>
    <message>
        <source>Converting from:</source>
        <translation>Umwandeln von:</translation>
    </message>
    <message>
        <source>Buying with:</source>
        <translation>Kaufen mit:</translation>
    </message>
    <message>
        <source>Converting to:</source>
        <translation>Umwandeln in:</translation>
    </message>
    <message>
        <source>Crypto currency to buy:</source>
        <translation>Zu kaufende Kryptowährung:</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>NETZWERK</translation>
    </message>
    <message>
        <source>Available exchanges and rates for 1.0 %1:</source>
        <translation>Verfügbare Tauschanbieter und Kurse für 1.0 %1:</translation>
    </message>
    <message>
        <source>Please select a target currency.</source>
        <translation>Bitte wählen Sie eine Zielwährung.</translation>
    </message>
    <message>
        <source>(%1 not available, showing calculated value)</source>
        <translation>(%1 nicht verfügbar, berechneter Wert wird angezeigt)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FEST</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>VARIABEL</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Terms&amp;amp;Conditions&lt;/a&gt;&lt;br&gt;and I understand that Kettara is in no way liable.</source>
        <translation>Ich habe die &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Geschäftsbedingungen&lt;/a&gt; von %1 gelesen und verstanden&lt;br&gt;und mir ist bewusst, dass Kettara in keiner Weise haftet.</translation>
    </message>
    <message>
        <source>You can not trade this currency at the moment!</source>
        <translation>Sie können diese Währung derzeit nicht handeln!</translation>
    </message>
    <message>
        <source>You must agree to the terms and understand that Kettara is in no way liable.</source>
        <translation>Sie müssen den Bedingungen zustimmen und anerkennen, dass Kettara in keiner Weise haftet.</translation>
    </message>
    <message>
        <source>Please select an exchange rate.</source>
        <translation>Bitte wählen Sie einen Wechselkurs.</translation>
    </message>
</context>
<context>
    <name>PopupExportSettings</name>
    <message>
        <source>Export settings</source>
        <translation>Einstellungen exportieren</translation>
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
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>PopupExportWalletsMobile</name>
    <message>
        <source>Export all wallets</source>
        <translation>Alle Wallets exportieren</translation>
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
        <translation>Byron-Guthaben korrigieren</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to Shelley address of your wallet.</source>
        <translation>In Inputs vom Typ Byron liegen %1 ADA – dieser Betrag zählt nicht für Delegationsbelohnungen. Sie können dies korrigieren, indem Sie das gesamte Guthaben an die Shelley-Adresse Ihrer Wallet senden.</translation>
    </message>
    <message>
        <source>Do you want to fix this? </source>
        <translation>Möchten Sie dies korrigieren? </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Korrigieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PopupFooter</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PopupImportChoice</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Raw import</source>
        <translation>Direkter Import</translation>
    </message>
    <message>
        <source>Transfer import</source>
        <translation>Import per Übertragung</translation>
    </message>
    <message>
        <source>An unsecured wallet will leave you exposed to hackers, but is useful if you still need to do a few final transactions with an unsecure wallet without using other software.</source>
        <translation>Eine ungesicherte Wallet macht Sie für Hacker angreifbar, ist aber nützlich, wenn Sie mit einer unsicheren Wallet noch einige letzte Transaktionen ohne andere Software ausführen müssen.</translation>
    </message>
    <message>
        <source>The best choice for most users. Transfer your funds from an existing wallet to a newly generated wallet private key that has never left your Kettara. </source>
        <translation>Die beste Wahl für die meisten Benutzer. Übertragen Sie Ihr Guthaben von einer bestehenden Wallet auf einen neu erzeugten privaten Schlüssel, der Ihre Kettara nie verlassen hat. </translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTIEREN</translation>
    </message>
    <message>
        <source>TRANSFER</source>
        <translation>ÜBERTRAGEN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PopupNFT</name>
    <message>
        <source>NFT %1 details</source>
        <translation>Details zu NFT %1</translation>
    </message>
    <message>
        <source>collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Network: %1</source>
        <translation>Netzwerk: %1</translation>
    </message>
    <message>
        <source>Wallet: </source>
        <translation>Wallet: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Wallet-Name: </translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Name der Sammlung: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID der Sammlung: </translation>
    </message>
    <message>
        <source>No details available.</source>
        <translation>Keine Details verfügbar.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Im Nur-Ansicht-Modus nicht verfügbar</translation>
    </message>
    <message>
        <source>No funds available for this transaction or wallet not loaded yet.</source>
        <translation>Für diese Transaktion ist kein Guthaben verfügbar, oder die Wallet ist noch nicht geladen.</translation>
    </message>
    <message>
        <source>Details provided by</source>
        <translation>Details bereitgestellt von</translation>
    </message>
</context>
<context>
    <name>PopupNewGlobalPin</name>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Die Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Changing global PIN</source>
        <translation>Globale PIN wird geändert</translation>
    </message>
    <message>
        <source>Setting global PIN/Password</source>
        <translation>Globale PIN/globales Passwort festlegen</translation>
    </message>
    <message>
        <source>Please enter the old and new global Pins on your Kettara.</source>
        <translation>Bitte geben Sie die alte und die neue globale PIN auf Ihrer Kettara ein.</translation>
    </message>
    <message>
        <source>Please enter the global PIN on your Kettara.</source>
        <translation>Bitte geben Sie die globale PIN auf Ihrer Kettara ein.</translation>
    </message>
    <message>
        <source>Old global password:</source>
        <translation>Altes globales Passwort:</translation>
    </message>
    <message>
        <source>New global password:</source>
        <translation>Neues globales Passwort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Global password:</source>
        <translation>Globales Passwort:</translation>
    </message>
    <message>
        <source>Confirm new global password:</source>
        <translation>Neues globales Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Confirm global password:</source>
        <translation>Globales Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Global PIN and password changed successfully.</source>
        <translation>Globale PIN und globales Passwort erfolgreich geändert.</translation>
    </message>
</context>
<context>
    <name>PopupNewPassword</name>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Die Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Aktion am Gerät erforderlich</translation>
    </message>
    <message>
        <source>Please enter the old and new Wallet PINs on your Kettara.</source>
        <translation>Bitte geben Sie die alte und die neue Wallet-PIN auf Ihrer Kettara ein.</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Wallet-Passwort und PIN sind optional, werden aber für zusätzliche Sicherheit dringend empfohlen!</translation>
    </message>
    <message>
        <source>Old wallet password:</source>
        <translation>Altes Wallet-Passwort:</translation>
    </message>
    <message>
        <source>New wallet password:</source>
        <translation>Neues Wallet-Passwort:</translation>
    </message>
    <message>
        <source>Confirm new wallet password:</source>
        <translation>Neues Wallet-Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ERFOLG</translation>
    </message>
    <message>
        <source>Wallet password changed successfully for:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Wallet-Passwort erfolgreich geändert für:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>PopupNewWallet</name>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Diese Funktion ist im Nur-Ansicht-Modus nicht verfügbar!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release. Please migrate your private keys to another wallet. &lt;br&gt;&lt;br&gt;More details available </source>
        <translation>Kettara stellt die Unterstützung für EOS ein und entfernt sie mit der nächsten Version. Bitte übertragen Sie Ihre privaten Schlüssel in eine andere Wallet. &lt;br&gt;&lt;br&gt;Weitere Details finden Sie </translation>
    </message>
    <message>
        <source>here</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>Select currency first.</source>
        <translation>Wählen Sie zuerst eine Währung.</translation>
    </message>
    <message>
        <source>Please enter a valid private key</source>
        <translation>Bitte geben Sie einen gültigen privaten Schlüssel ein</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Sie müssen zuerst den Expertenmodus unter „Einstellungen/Anwendungseinstellungen/Voreinstellungen“ aktivieren!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Die Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Aktion am Gerät erforderlich</translation>
    </message>
    <message>
        <source>Enter a Wallet PIN on the device that will be used for this new wallet.</source>
        <translation>Geben Sie auf dem Gerät eine Wallet-PIN ein, die für diese neue Wallet verwendet wird.</translation>
    </message>
    <message>
        <source>Wallet created!</source>
        <translation>Wallet erstellt!</translation>
    </message>
    <message>
        <source>Keep your wallet password and PIN secure and memorable! Losing them means losing access to your assets permanently!</source>
        <translation>Bewahren Sie Wallet-Passwort und PIN sicher auf und merken Sie sie sich gut! Wenn Sie sie verlieren, verlieren Sie dauerhaft den Zugriff auf Ihr Vermögen!</translation>
    </message>
    <message>
        <source>We advise you to verify your wallet password/PIN before proceeding.</source>
        <translation>Wir empfehlen, Wallet-Passwort/PIN zu prüfen, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ERFOLG</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Wallet prüfen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Wallet-Passwort</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Geben Sie das Passwort ein, um zu prüfen, ob Wallet-Passwort und PIN korrekt sind.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: </source>
        <translation>Wallet-Adresse: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Wallet-Name: </translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Bitte geben Sie die Wallet-PIN auf Ihrer Kettara ein, um Passwort und PIN der Wallet zu prüfen.</translation>
    </message>
    <message>
        <source>Import %1 private key</source>
        <translation>Privaten %1-Schlüssel importieren</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Neue Wallet erstellen</translation>
    </message>
    <message>
        <source>Create new %1 wallet</source>
        <translation>Neue %1-Wallet erstellen</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Wallet-Passwort und PIN sind optional, werden aber für zusätzliche Sicherheit dringend empfohlen!</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Privater Schlüssel:</translation>
    </message>
    <message>
        <source>Wallet description:</source>
        <translation>Wallet-Beschreibung:</translation>
    </message>
    <message>
        <source>eg. &apos;My favourite wallet&apos;</source>
        <translation>z. B. „Meine Lieblings-Wallet“</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Wallet-Passwort:</translation>
    </message>
    <message>
        <source>Repeat wallet password:</source>
        <translation>Wallet-Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Import wallet</source>
        <translation>Wallet importieren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet password are correct.</source>
        <translation>Sowohl Wallet-PIN als auch Wallet-Passwort sind korrekt.</translation>
    </message>
</context>
<context>
    <name>PopupPasswordGeneric</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>PopupPlaceholder</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PopupReceive</name>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!</source>
        <translation>DIES IST DIE KETTARA-BOUNTY-WALLET. SENDEN SIE KEIN GUTHABEN AN DIESE ADRESSE!</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: %1</source>
        <translation>DIES IST DIE KETTARA-BOUNTY-WALLET. SENDEN SIE KEIN GUTHABEN AN DIESE ADRESSE: %1</translation>
    </message>
    <message>
        <source>Select Shelley type address if you plan to stake %1!</source>
        <translation>Wählen Sie eine Adresse vom Typ Shelley, wenn Sie %1 staken möchten!</translation>
    </message>
    <message>
        <source>Please make sure you receive funds on the &lt;br&gt;%1 network!</source>
        <translation>Stellen Sie bitte sicher, dass Sie das Guthaben im &lt;br&gt;Netzwerk %1 empfangen!</translation>
    </message>
    <message>
        <source>Only %1 NFTs are natively supported!</source>
        <translation>Nur %1-NFTs werden nativ unterstützt!</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>Sie versuchen, die Adresse der Kettara-Bounty-Wallet zu kopieren. Sie sollten KEIN Guthaben an diese Adresse senden!</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>KOPIERT!</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Wallet-Passwort</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Geben Sie das Passwort ein, um zu prüfen, ob Wallet-Passwort und PIN korrekt sind.</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Wallet prüfen</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Aktion am Gerät erforderlich</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Bitte geben Sie die Wallet-PIN auf Ihrer Kettara ein, um Passwort und PIN der Wallet zu prüfen.</translation>
    </message>
    <message>
        <source>Please make sure you send funds to %1 network!</source>
        <translation>Stellen Sie bitte sicher, dass Sie das Guthaben in das Netzwerk %1 senden!</translation>
    </message>
    <message>
        <source>Please send me</source>
        <translation>Bitte senden Sie mir</translation>
    </message>
    <message>
        <source>To my address</source>
        <translation>An meine Adresse</translation>
    </message>
    <message>
        <source>The picture could not be made</source>
        <translation>Das Bild konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Couldn&apos;t write to file: </source>
        <translation>In die Datei konnte nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Wallet name: %1</source>
        <translation>Wallet-Name: %1</translation>
    </message>
    <message>
        <source>Wallet address:</source>
        <translation>Wallet-Adresse:</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>DIES IST DIE KETTARA-BOUNTY-WALLET. SENDEN SIE KEIN GUTHABEN AN DIESE ADRESSE: </translation>
    </message>
    <message>
        <source>COPY ADDRESS</source>
        <translation>ADRESSE KOPIEREN</translation>
    </message>
    <message>
        <source>Confirm addresses on your Kettara</source>
        <translation>Bestätigen Sie die Adressen auf Ihrer Kettara</translation>
    </message>
    <message>
        <source>Click here to verify addresses on your Kettara</source>
        <translation>Hier klicken, um die Adressen auf Ihrer Kettara zu prüfen</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>Adresstyp:</translation>
    </message>
    <message>
        <source>As a good practice, we recommend you to verify wallet before receiving funds.</source>
        <translation>Wir empfehlen, die Wallet vor dem Empfang von Guthaben zu prüfen.</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Im Nur-Ansicht-Modus nicht verfügbar</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Please choose a destination</source>
        <translation>Bitte wählen Sie ein Ziel</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>Bilddateien (*.png)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 on %2 network</source>
        <translation>%1 im Netzwerk %2</translation>
    </message>
    <message>
        <source>To this address:</source>
        <translation>An diese Adresse:</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ERFOLG</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>Sowohl Wallet-PIN als auch Wallet-Passwort sind korrekt.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
</context>
<context>
    <name>PopupRestoreQR</name>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>Möchten Sie Ihr Gerät wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</source>
        <translation>DADURCH WERDEN ALLE DATEN AUF IHRER KETTARA GELÖSCHT!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Aktion am Gerät erforderlich</translation>
    </message>
    <message>
        <source>Confirm restoration on your Kettara.</source>
        <translation>Bestätigen Sie die Wiederherstellung auf Ihrer Kettara.</translation>
    </message>
    <message>
        <source>Restore your KETTARA</source>
        <translation>Ihre KETTARA wiederherstellen</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Bitte schließen Sie eine Webcam an Ihren Computer an. Beachten Sie, dass Sie die Kettara-Anwendung nach dem Anschließen einer Webcam eventuell neu starten müssen.</translation>
    </message>
    <message>
        <source>MISSING PARTS:</source>
        <translation>FEHLENDE TEILE:</translation>
    </message>
    <message>
        <source>SUCCESSFULLY IMPORTED %1/%2</source>
        <translation>ERFOLGREICH IMPORTIERT %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Scannen oder importieren Sie mindestens ein Bild, um fehlende Teile anzuzeigen.</translation>
    </message>
    <message>
        <source>You have scanned all backup parts. You can now click restore!</source>
        <translation>Sie haben alle Backup-Teile gescannt. Sie können jetzt auf „Wiederherstellen“ klicken!</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Sie müssen alle Teile scannen. Dieser Teil fehlt noch.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>WIEDERHERSTELLUNG ERFOLGREICH</translation>
    </message>
    <message>
        <source>Your Kettara was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Ihre Kettara wurde erfolgreich aus dem Backup wiederhergestellt.&lt;br&gt;&lt;br&gt;Bitte &lt;b&gt;verwenden Sie Passwörter und PINs so, wie sie zum Zeitpunkt des Backups waren&lt;/b&gt;, das für diese Wiederherstellung verwendet wurde.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Bitte wählen Sie eine Datei mit QR-Codes</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Bilddateien (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>PopupRestoreSD</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Unbenanntes Backup)</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>Möchten Sie Ihr Gerät wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</source>
        <translation>DADURCH WERDEN ALLE DATEN AUF IHRER KETTARA GELÖSCHT!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Aktion am Gerät erforderlich</translation>
    </message>
    <message>
        <source>Confirm restoration on your Kettara.</source>
        <translation>Bestätigen Sie die Wiederherstellung auf Ihrer Kettara.</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>SD-Karte fehlt</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>Es wurde keine SD-Karte erkannt.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Lesen der MicroSD-Karte fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>Die MicroSD-Karte konnte nicht gelesen werden. Möglicherweise ist die Karte beschädigt oder nicht richtig eingesetzt.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>WIEDERHERSTELLUNG ERFOLGREICH</translation>
    </message>
    <message>
        <source>Your Kettara was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Ihre Kettara wurde erfolgreich aus dem Backup wiederhergestellt.&lt;br&gt;&lt;br&gt;Bitte &lt;b&gt;verwenden Sie Passwörter und PINs so, wie sie zum Zeitpunkt des Backups waren&lt;/b&gt;, das für diese Wiederherstellung verwendet wurde.</translation>
    </message>
    <message>
        <source>Restore your Kettara</source>
        <translation>Ihre Kettara wiederherstellen</translation>
    </message>
    <message>
        <source>No backups found on MicroSD.</source>
        <translation>Keine Backups auf der MicroSD-Karte gefunden.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Backups werden geladen …</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select backup first!</source>
        <translation>Wählen Sie zuerst ein Backup!</translation>
    </message>
</context>
<context>
    <name>PopupSaveQR</name>
    <message>
        <source>Backup name</source>
        <translation>Backup-Name</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Bitte wählen Sie einen Namen für Ihr Backup</translation>
    </message>
    <message>
        <source>Backup your Kettara</source>
        <translation>Backup Ihrer Kettara</translation>
    </message>
    <message>
        <source>Where do you want to store generated QR codes?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Warning: any existing files will be overwritten!</source>
        <translation>Wo möchten Sie die erzeugten QR-Codes speichern?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Warnung: Vorhandene Dateien werden überschrieben!</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Image(s)</source>
        <translation>Bild(er)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PopupSend3</name>
    <message>
        <source>Gas price</source>
        <translation>Gas-Preis</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Trinkgeld</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Transaktionsgebühr</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Diese Funktion ist im Nur-Ansicht-Modus nicht verfügbar!</translation>
    </message>
    <message>
        <source>You must update the device firmware to use this function!</source>
        <translation>Sie müssen die Firmware des Geräts aktualisieren, um diese Funktion zu nutzen!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Failed to obtain unspent transactions from the server, are you connected to the internet?</source>
        <translation>Nicht ausgegebene Transaktionen konnten nicht vom Server abgerufen werden. Sind Sie mit dem Internet verbunden?</translation>
    </message>
    <message>
        <source>Address contains whitespaces!</source>
        <translation>Die Adresse enthält Leerzeichen!</translation>
    </message>
    <message>
        <source>Click here to remove whitespaces!</source>
        <translation>Hier klicken, um Leerzeichen zu entfernen!</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>%1 senden</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FEST</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>VARIABEL</translation>
    </message>
    <message>
        <source>Token ID: %1 (%2)</source>
        <translation>Token-ID: %1 (%2)</translation>
    </message>
    <message>
        <source>Token ID: %1</source>
        <translation>Token-ID: %1</translation>
    </message>
    <message>
        <source>To pool name: 
%1</source>
        <translation>Ziel-Pool (Name): 
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>Ziel-Pool (ID):
%1</translation>
    </message>
    <message>
        <source>From (%1)</source>
        <translation>Von (%1)</translation>
    </message>
    <message>
        <source>Please use valid %1 address here!</source>
        <translation>Bitte verwenden Sie hier eine gültige %1-Adresse!</translation>
    </message>
    <message>
        <source>eg. %1</source>
        <translation>z. B. %1</translation>
    </message>
    <message>
        <source>Target wallet</source>
        <translation>Ziel-Wallet</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Neue Wallet hinzufügen</translation>
    </message>
    <message>
        <source>Return address</source>
        <translation>Wechselgeldadresse</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Minimum amount: %1 %2</source>
        <translation>Mindestbetrag: %1 %2</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>Destination Tag</translation>
    </message>
    <message>
        <source>The destination address does not support this feature.</source>
        <translation>Die Zieladresse unterstützt diese Funktion nicht.</translation>
    </message>
    <message>
        <source>eg. &apos;My Transaction #512&apos;</source>
        <translation>z. B. „Meine Transaktion #512“</translation>
    </message>
    <message>
        <source>eg. 3170</source>
        <translation>z. B. 3170</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Hinterlegung</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Gas-Limit</translation>
    </message>
    <message>
        <source>WARNING: Network fee fetch failed, you will have to manually specify a transaction fee.</source>
        <translation>WARNUNG: Die Netzwerkgebühr konnte nicht abgerufen werden. Sie müssen die Transaktionsgebühr manuell angeben.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Erstattung</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Loading live rate...</source>
        <translation>Aktueller Kurs wird geladen …</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Dieser Betrag ist für dieses Tauschpaar zu hoch.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange rates, please try again later. If this happens again please submit a bug report mentioning the following error: %1</source>
        <translation>Beim Abrufen der Wechselkurse ist ein Fehler aufgetreten. Bitte versuchen Sie es später erneut. Falls dies wieder geschieht, senden Sie bitte einen Fehlerbericht mit folgendem Fehler: %1</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Sie müssen zuerst den Expertenmodus unter „Einstellungen/Anwendungseinstellungen/Voreinstellungen“ aktivieren!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Manueller Modus</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Aktivieren Sie den Expertenmodus, um diese Funktion zu nutzen.</translation>
    </message>
    <message>
        <source>Change amount</source>
        <translation>Betrag ändern</translation>
    </message>
    <message>
        <source>Use rewards</source>
        <translation>Belohnungen verwenden</translation>
    </message>
    <message>
        <source>Include staking rewards in transaction.</source>
        <translation>Staking-Belohnungen in die Transaktion einbeziehen.</translation>
    </message>
    <message>
        <source>You have no staking rewards at the moment.</source>
        <translation>Sie haben derzeit keine Staking-Belohnungen.</translation>
    </message>
    <message>
        <source>You must engage in on-chain governance.</source>
        <translation>Sie müssen sich an der On-Chain-Governance beteiligen.</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Abheben</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Set TTL to</source>
        <translation>TTL setzen auf</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Use different return address</source>
        <translation>Andere Wechselgeldadresse verwenden</translation>
    </message>
    <message>
        <source>Checking transaction...</source>
        <translation>Transaktion wird geprüft …</translation>
    </message>
    <message>
        <source>Fetching the network&apos;s gas prices…</source>
        <translation>Gas-Preise des Netzwerks werden abgerufen…</translation>
    </message>
    <message>
        <source>Fetching the network&apos;s fees…</source>
        <translation>Gebühren des Netzwerks werden abgerufen…</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices have come. Your price stays the fee unless you &lt;a href=&quot;levels&quot;&gt;choose one of them&lt;/a&gt;.</source>
        <translation>Die Gas-Preise des Netzwerks sind da. Ihr Preis bleibt die Gebühr, es sei denn, Sie &lt;a href=&quot;levels&quot;&gt;wählen einen davon&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The network&apos;s fees have come. Your fee stays unless you &lt;a href=&quot;levels&quot;&gt;choose one of them&lt;/a&gt;.</source>
        <translation>Die Gebühren des Netzwerks sind da. Ihre Gebühr bleibt, es sei denn, Sie &lt;a href=&quot;levels&quot;&gt;wählen eine davon&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices have changed: %1 instead of %2.</source>
        <translation>Die Gas-Preise des Netzwerks haben sich geändert: %1 statt %2.</translation>
    </message>
    <message>
        <source>The network&apos;s fees have changed: %1 instead of %2.</source>
        <translation>Die Gebühren des Netzwerks haben sich geändert: %1 statt %2.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices all lie below what a replacement must pay: the speed-up pays the least it can, %1.</source>
        <translation>Die Gaspreise des Netzwerks liegen alle unter dem, was ein Ersatz zahlen muss: Die Beschleunigung zahlt das Mindeste, was sie kann, %1.</translation>
    </message>
    <message>
        <source>The network&apos;s fees all lie below what a replacement must pay: the speed-up pays the least it can, %1.</source>
        <translation>Die Gebühren des Netzwerks liegen alle unter dem, was ein Ersatz zahlen muss: Die Beschleunigung zahlt das Mindeste, was sie kann, %1.</translation>
    </message>
</context>
<context>
    <name>PopupSendFileToSupport</name>
    <message>
        <source>Nothing has been logged in this run yet.</source>
        <translation>In dieser Sitzung wurde noch nichts protokolliert.</translation>
    </message>
    <message>
        <source>The file %1 (%2 KB) is sent with your ticket number and description.</source>
        <translation>Die Datei %1 (%2 KB) wird mit Ihrer Ticketnummer und Beschreibung gesendet.</translation>
    </message>
    <message>
        <source>If you don&apos;t have a ticket number, contact support first.</source>
        <translation>Wenn Sie keine Ticketnummer haben, wenden Sie sich zuerst an den Support.</translation>
    </message>
    <message>
        <source>Corrupted log file.</source>
        <translation>Beschädigte Protokolldatei.</translation>
    </message>
    <message>
        <source>Error submitting log file.</source>
        <translation>Fehler beim Senden der Protokolldatei.</translation>
    </message>
    <message>
        <source>Error submitting log. File is too long. Please use external file hosting provider.</source>
        <translation>Fehler beim Senden des Protokolls. Die Datei ist zu groß. Bitte nutzen Sie einen externen Dateihosting-Dienst.</translation>
    </message>
    <message>
        <source>Unknown error. Please try again later.</source>
        <translation>Unbekannter Fehler. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Click here to open your ticket</source>
        <translation>Hier klicken, um Ihr Ticket zu öffnen</translation>
    </message>
    <message>
        <source>Ticket number not found.</source>
        <translation>Ticketnummer nicht gefunden.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ERFOLG</translation>
    </message>
    <message>
        <source>Your log was submitted successfully.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Ihr Protokoll wurde erfolgreich gesendet.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Submit log file</source>
        <translation>Protokolldatei senden</translation>
    </message>
    <message>
        <source>This form will submit your debug logs to the Kettara support. Only do this if requested by the support team!</source>
        <translation>Mit diesem Formular senden Sie Ihre Debug-Protokolle an den Kettara-Support. Tun Sie dies nur, wenn das Support-Team Sie darum bittet!</translation>
    </message>
    <message>
        <source>Ticket number:</source>
        <translation>Ticketnummer:</translation>
    </message>
    <message>
        <source>Enter your ticket number here</source>
        <translation>Geben Sie hier Ihre Ticketnummer ein</translation>
    </message>
    <message>
        <source>Description (optional):</source>
        <translation>Beschreibung (optional):</translation>
    </message>
    <message>
        <source>Enter problem description here</source>
        <translation>Beschreiben Sie hier das Problem</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PopupSendPasswordPrompt</name>
    <message>
        <source>Send NFT</source>
        <translation>NFT senden</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Genehmigen</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegieren</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Deregistrieren</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Abheben</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signieren</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?</source>
        <translation>MÖCHTEN SIE WIRKLICH FORTFAHREN?</translation>
    </message>
    <message>
        <source>You are signing binary data! Click here to copy data to the clipboard.</source>
        <translation>Sie signieren Binärdaten! Hier klicken, um die Daten in die Zwischenablage zu kopieren.</translation>
    </message>
    <message>
        <source>Click here to copy data to the clipboard!</source>
        <translation>Hier klicken, um die Daten in die Zwischenablage zu kopieren!</translation>
    </message>
    <message>
        <source>&lt;b&gt;You are signing the following data:</source>
        <translation>&lt;b&gt;Sie signieren folgende Daten:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter the wallet password for&lt;/b&gt;:&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Geben Sie das Wallet-Passwort ein für&lt;/b&gt;:&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>PopupSendTransactionDetails</name>
    <message>
        <source>Device action required</source>
        <translation>Aktion am Gerät erforderlich</translation>
    </message>
    <message>
        <source>Please confirm or reject the transaction on your Kettara.&lt;br&gt; Here is the transaction data for reference:</source>
        <translation>Bitte bestätigen oder verweigern Sie die Transaktion auf Ihrer Kettara.&lt;br&gt; Hier sind die Transaktionsdaten zum Vergleich:</translation>
    </message>
    <message>
        <source>Verified exchange transaction by</source>
        <translation>Verifizierte Tauschtransaktion von</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Vertragsadresse</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Token-Adresse</translation>
    </message>
    <message>
        <source>Chain ID</source>
        <translation>Chain-ID</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source> %2 (%1)</source>
        <translation> %2 (%1)</translation>
    </message>
    <message>
        <source>From amount</source>
        <translation>Ausgangsbetrag</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Generate token account for</source>
        <translation>Token-Konto erzeugen für</translation>
    </message>
    <message>
        <source>Delegate to dRep</source>
        <translation>An DRep delegieren</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Governance</translation>
    </message>
    <message>
        <source>Always abstain from voting</source>
        <translation>Immer Stimmenthaltung</translation>
    </message>
    <message>
        <source>Always no confidence vote</source>
        <translation>Immer Misstrauensvotum</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Übertragen an</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Genehmigen</translation>
    </message>
    <message>
        <source>Approve transfer to</source>
        <translation>Übertragung genehmigen an</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Register address</source>
        <translation>Adresse registrieren</translation>
    </message>
    <message>
        <source>Unregister address</source>
        <translation>Adresse deregistrieren</translation>
    </message>
    <message>
        <source>Delegate to pool</source>
        <translation>An Pool delegieren</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Belohnungen abheben</translation>
    </message>
    <message>
        <source>To amount</source>
        <translation>Zielbetrag</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source> Approx.</source>
        <translation> ca.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>Destination Tag</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>Token-ID</translation>
    </message>
    <message>
        <source>Included in the transaction:</source>
        <translation>In der Transaktion enthalten:</translation>
    </message>
    <message>
        <source>Relay fee</source>
        <translation>Relay-Gebühr</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party!</source>
        <translation>Enthält unbekannte Daten von Dritten!</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Gas-Limit</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Gas-Preis</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Trinkgeld</translation>
    </message>
    <message>
        <source>Account creation fee</source>
        <translation>Gebühr für Kontoerstellung</translation>
    </message>
    <message>
        <source>KYC status</source>
        <translation>KYC-Status</translation>
    </message>
    <message>
        <source>You might be required to submit additional information to %1.</source>
        <translation>Möglicherweise müssen Sie %1 zusätzliche Angaben übermitteln.</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Max. Gebühr</translation>
    </message>
    <message>
        <source>Offer valid until</source>
        <translation>Angebot gültig bis</translation>
    </message>
    <message>
        <source>I have read and understood the %1 </source>
        <translation>Ich habe von %1 die </translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>Geschäftsbedingungen</translation>
    </message>
    <message>
        <source> &lt;br&gt;and I understand that Kettara is in no way liable.</source>
        <translation> &lt;br&gt;gelesen und verstanden, und mir ist bewusst, dass Kettara in keiner Weise haftet.</translation>
    </message>
    <message>
        <source>Unknown exchange</source>
        <translation>Unbekannte Börse</translation>
    </message>
</context>
<context>
    <name>PopupShowLicenses</name>
    <message>
        <source>I DECLINE</source>
        <translation>ICH LEHNE AB</translation>
    </message>
    <message>
        <source>I ACCEPT</source>
        <translation>ICH STIMME ZU</translation>
    </message>
</context>
<context>
    <name>PopupSignMessage</name>
    <message>
        <source>Sign message</source>
        <translation>Nachricht signieren</translation>
    </message>
    <message>
        <source>Select %1 type:</source>
        <translation>Typ der %1 auswählen:</translation>
    </message>
    <message>
        <source>address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>signature</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <source>Enter message to be signed:</source>
        <translation>Zu signierende Nachricht eingeben:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hex data</source>
        <translation>Hex-Daten</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signieren</translation>
    </message>
    <message>
        <source>This is not valid hex data!</source>
        <translation>Das sind keine gültigen Hex-Daten!</translation>
    </message>
</context>
<context>
    <name>PopupSignMessageResult</name>
    <message>
        <source>Message signature</source>
        <translation>Nachrichtensignatur</translation>
    </message>
    <message>
        <source>Copy public key</source>
        <translation>Öffentlichen Schlüssel kopieren</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Öffentlicher Schlüssel:</translation>
    </message>
    <message>
        <source>Copy signature</source>
        <translation>Signatur kopieren</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Signatur:</translation>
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
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Feste Gebühr</translation>
    </message>
</context>
<context>
    <name>PopupStakePoolDetails</name>
    <message>
        <source>RETIRED</source>
        <translation>STILLGELEGT</translation>
    </message>
    <message>
        <source>RETIRING</source>
        <translation>AUSLAUFEND</translation>
    </message>
    <message>
        <source>This wallet is already delegated to this pool!</source>
        <translation>Diese Wallet ist bereits an diesen Pool delegiert!</translation>
    </message>
    <message>
        <source>This wallet is currently busy delegating! Please try again later!</source>
        <translation>Diese Wallet ist gerade mit einer Delegation beschäftigt! Bitte versuchen Sie es später erneut!</translation>
    </message>
    <message>
        <source>This wallet is already delegated to selected pool!</source>
        <translation>Diese Wallet ist bereits an den gewählten Pool delegiert!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Stake pool details</source>
        <translation>Stake-Pool-Details</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Show stake pool ID</source>
        <translation>Stake-Pool-ID anzeigen</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Show stake pool hash</source>
        <translation>Stake-Pool-Hash anzeigen</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Ticker</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopiert!</translation>
    </message>
    <message>
        <source>Click here to copy value to clipboard</source>
        <translation>Hier klicken, um den Wert in die Zwischenablage zu kopieren</translation>
    </message>
    <message>
        <source>Fixed Cost</source>
        <translation>Fixkosten</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Active Stake</source>
        <translation>Aktiver Stake</translation>
    </message>
    <message>
        <source>The stake that is currently used by the pool. The state was snapshotted in the previous epoch.</source>
        <translation>Der Stake, den der Pool derzeit nutzt. Der Stand wurde in der vorherigen Epoche festgehalten.</translation>
    </message>
    <message>
        <source>Pledge</source>
        <translation>Pledge</translation>
    </message>
    <message>
        <source>Retiring date</source>
        <translation>Stilllegungsdatum</translation>
    </message>
    <message>
        <source>Retirement was announced on %1
Retirement will be effective on %2</source>
        <translation>Die Stilllegung wurde am %1 angekündigt
Die Stilllegung wird am %2 wirksam</translation>
    </message>
    <message>
        <source>Delegated wallet</source>
        <translation>Delegierte Wallet</translation>
    </message>
    <message>
        <source>Wallet ID</source>
        <translation>Wallet-ID</translation>
    </message>
    <message>
        <source>Stake rewards</source>
        <translation>Staking-Belohnungen</translation>
    </message>
    <message>
        <source>Next delegated</source>
        <translation>Nächste Delegation</translation>
    </message>
    <message>
        <source>Next delegated pool ID</source>
        <translation>Pool-ID der nächsten Delegation</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PopupTransactionDetails</name>
    <message>
        <source>Sent to</source>
        <translation>Gesendet an</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Empfangen von</translation>
    </message>
    <message>
        <source>Sent NFT to</source>
        <translation>NFT gesendet an</translation>
    </message>
    <message>
        <source>Received NFT from</source>
        <translation>NFT empfangen von</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>KONTO ERSTELLEN</translation>
    </message>
    <message>
        <source>EXCHANGED TO</source>
        <translation>GETAUSCHT IN</translation>
    </message>
    <message>
        <source>EXCHANGED FROM</source>
        <translation>GETAUSCHT AUS</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRIEREN</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>DEREGISTRIEREN</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGIEREN</translation>
    </message>
    <message>
        <source>DELEGATE DREP</source>
        <translation>AN DREP DELEGIEREN</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>FÜR ÜBERTRAGUNG GENEHMIGT</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>AUSGEHENDER TRANSFER</translation>
    </message>
    <message>
        <source>Binance TokenHub</source>
        <translation>Binance TokenHub</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?</source>
        <translation>Diese Transaktion wird als Spam markiert und aus der Transaktionsliste ausgeblendet! Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>%1-Transaktion beschleunigen</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Beschleunigen</translation>
    </message>
    <message>
        <source>Transaction details</source>
        <translation>Transaktionsdetails</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Bestätigungen: </translation>
    </message>
    <message>
        <source>SPEED UP</source>
        <translation>BESCHLEUNIGEN</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Die Transaktion durch höhere Gebühren beschleunigen</translation>
    </message>
    <message>
        <source>Exchange ID</source>
        <translation>Tausch-ID</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transaktions-ID</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopiert!</translation>
    </message>
    <message>
        <source>Click here to copy the Exchange ID</source>
        <translation>Hier klicken, um die Tausch-ID zu kopieren</translation>
    </message>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Hier klicken, um die Transaktions-ID zu kopieren</translation>
    </message>
    <message>
        <source>From amount (%1)</source>
        <translation>Ausgangsbetrag (%1)</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>Token-ID</translation>
    </message>
    <message>
        <source>Tokren Address</source>
        <translation>Token-Adresse</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Betrag (%1)</translation>
    </message>
    <message>
        <source>%1 BYTES</source>
        <translation>%1 BYTES</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>To%1 amount%2</source>
        <translation>Zielbetrag%1%2</translation>
    </message>
    <message>
        <source> approx.</source>
        <translation> ca.</translation>
    </message>
    <message>
        <source>Click to add missing token definition</source>
        <translation>Klicken, um die fehlende Token-Definition hinzuzufügen</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Vertragsadresse</translation>
    </message>
    <message>
        <source>Transaction fee (%1)</source>
        <translation>Transaktionsgebühr (%1)</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Contains unknown data!</source>
        <translation>Enthält unbekannte Daten!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Mark as not spam</source>
        <translation>Als kein Spam markieren</translation>
    </message>
    <message>
        <source>Mark as spam</source>
        <translation>Als Spam markieren</translation>
    </message>
    <message>
        <source>SPAM</source>
        <translation>SPAM</translation>
    </message>
    <message>
        <source>REPLACED</source>
        <translation>ERSETZT</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NICHT BEZAHLT</translation>
    </message>
    <message>
        <source>Another transaction of its speed-up went into a block in its place: open it again from the list.</source>
        <translation>Eine andere Transaktion seiner Beschleunigung kam an seiner Stelle in einen Block: Öffnen Sie sie erneut aus der Liste.</translation>
    </message>
</context>
<context>
    <name>PopupUpdateAvailable</name>
    <message>
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PopupUpdateStatus</name>
    <message>
        <source>Update in progress</source>
        <translation>Update läuft</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Update wird heruntergeladen …</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Update wird vorbereitet …</translation>
    </message>
    <message>
        <source>The application is ready to update. Click Confirm to close the application.</source>
        <translation>Die Anwendung ist bereit für das Update. Klicken Sie auf „Bestätigen“, um die Anwendung zu schließen.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnect2</name>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>AKTION AM GERÄT ERFORDERLICH</translation>
    </message>
    <message>
        <source>Please enter your PIN to sign the data.</source>
        <translation>Bitte geben Sie Ihre PIN ein, um die Daten zu signieren.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Diese Funktion ist im Nur-Ansicht-Modus nicht verfügbar!</translation>
    </message>
    <message>
        <source>You must select at least one wallet for each required currency!</source>
        <translation>Sie müssen für jede erforderliche Währung mindestens eine Wallet auswählen!</translation>
    </message>
    <message>
        <source>You must select at least one wallet for %1!</source>
        <translation>Sie müssen mindestens eine Wallet für %1 auswählen!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ERFOLG</translation>
    </message>
    <message>
        <source>Transaction successfully signed!</source>
        <translation>Transaktion erfolgreich signiert!</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Wird verbunden</translation>
    </message>
    <message>
        <source>Approving</source>
        <translation>Wird genehmigt</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ACHTUNG</translation>
    </message>
    <message>
        <source>Please approve access to your wallets in Kettara!</source>
        <translation>Bitte genehmigen Sie den Zugriff auf Ihre Wallets in Kettara!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <source>Verified - Domain matched</source>
        <translation>Verifiziert – Domain stimmt überein</translation>
    </message>
    <message>
        <source>Unverified</source>
        <translation>Nicht verifiziert</translation>
    </message>
    <message>
        <source>WARNING - Domain mismatch!!!</source>
        <translation>WARNUNG – Domain stimmt nicht überein!!!</translation>
    </message>
    <message>
        <source>WARNING - Known malicious!!!</source>
        <translation>WARNUNG – Als bösartig bekannt!!!</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>WalletConnect approval request received.</source>
        <translation>WalletConnect-Genehmigungsanfrage erhalten.</translation>
    </message>
    <message>
        <source>WalletConnect transaction request received.</source>
        <translation>WalletConnect-Transaktionsanfrage erhalten.</translation>
    </message>
    <message>
        <source>Please continue in the application.</source>
        <translation>Bitte fahren Sie in der Anwendung fort.</translation>
    </message>
    <message>
        <source>Transaction generated successfully!</source>
        <translation>Transaktion erfolgreich erzeugt!</translation>
    </message>
    <message>
        <source>WalletConnect signature request received.</source>
        <translation>WalletConnect-Signaturanfrage erhalten.</translation>
    </message>
    <message>
        <source>Non standard login!</source>
        <translation>Unübliche Anmeldung!</translation>
    </message>
    <message>
        <source>This is standard message, but for other domain! Continue only if you know what are you doing, it might be a scam!</source>
        <translation>Dies ist eine Standardnachricht, aber für eine andere Domain! Fahren Sie nur fort, wenn Sie wissen, was Sie tun – es könnte sich um Betrug handeln!</translation>
    </message>
    <message>
        <source>Data successfully signed.</source>
        <translation>Daten erfolgreich signiert.</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Verbindungsstatus</translation>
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
        <translation>Bitte schließen Sie eine Webcam an Ihren Computer an oder kopieren Sie die WalletConnect-URL und fügen Sie sie unten ein. Beachten Sie, dass Sie die Kettara-Anwendung nach dem Anschließen einer Webcam eventuell neu starten müssen.</translation>
    </message>
    <message>
        <source>WalletConnect URL: </source>
        <translation>WalletConnect-URL: </translation>
    </message>
    <message>
        <source>Please enter WalletConnect URL here</source>
        <translation>Bitte geben Sie hier die WalletConnect-URL ein</translation>
    </message>
    <message>
        <source>ERROR: This URL is expired or invalid! 
Refresh your client app, to get new URL (QR code)!</source>
        <translation>FEHLER: Diese URL ist abgelaufen oder ungültig! 
Aktualisieren Sie Ihre Client-App, um eine neue URL (QR-Code) zu erhalten!</translation>
    </message>
    <message>
        <source>Can&apos;t connect to WalletConnect, wrong or expired URL!</source>
        <translation>Verbindung zu WalletConnect nicht möglich, falsche oder abgelaufene URL!</translation>
    </message>
    <message>
        <source>Please select wallet(s) to be used with WalletConnect:</source>
        <translation>Bitte wählen Sie die Wallet(s) zur Verwendung mit WalletConnect:</translation>
    </message>
    <message>
        <source>Currency: </source>
        <translation>Währung: </translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>ERFORDERLICH</translation>
    </message>
    <message>
        <source>OPTIONAL</source>
        <translation>OPTIONAL</translation>
    </message>
    <message>
        <source>You can only select one currency with v1 WalletConnect protocol!</source>
        <translation>Mit dem WalletConnect-Protokoll v1 können Sie nur eine Währung auswählen!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Please scan or paste WalletConnect URL before proceeding.</source>
        <translation>Bitte scannen Sie die WalletConnect-URL oder fügen Sie sie ein, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Site check returned %1&lt;br&gt;Are you sure you want to proceed?</source>
        <translation>Die Prüfung der Website ergab %1&lt;br&gt;Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnectLiability</name>
    <message>
        <source>Liability</source>
        <translation>Haftung</translation>
    </message>
    <message>
        <source>Kettara application is provided on an ‘as is’ basis. To the extent permitted by law, WalletConnect and Kettara make no warranty, express or implied, and disclaim all other warranties, including the warranties of merchantability, fitness for a particular purpose, non-infringement of intellectual property and any other violation of rights.&lt;br&gt;&lt;br&gt;In no event shall WalletConnect or Kettara or its suppliers be liable for any consequential loss suffered by you or by any third party arising from the use of, or the inability to use, the application and the service, even if WalletConnect or Kettara has been told of the possibility of such damage.&lt;br&gt;&lt;br&gt;In the context of this agreement, “consequential loss” includes any indirect loss, real or anticipated loss of profit, benefit, revenue, business, goodwill, opportunity, savings, reputation or use, and any loss or corruption of data, whether under statute, contract, equity, tort (including negligence), indemnity or otherwise.&lt;br&gt;&lt;br&gt;Because some jurisdictions do not allow limitations on implied warranties, or on liability for consequential or incidental damages, these limitations may not apply to you.</source>
        <translation>Die Kettara-Anwendung wird ohne Mängelgewähr („wie besehen“) bereitgestellt. Soweit gesetzlich zulässig, übernehmen WalletConnect und Kettara keine ausdrückliche oder stillschweigende Gewährleistung und schließen alle sonstigen Gewährleistungen aus, einschließlich der Gewährleistung der Marktgängigkeit, der Eignung für einen bestimmten Zweck, der Nichtverletzung geistigen Eigentums und jeder sonstigen Rechtsverletzung.&lt;br&gt;&lt;br&gt;In keinem Fall haften WalletConnect, Kettara oder deren Zulieferer für Folgeschäden, die Ihnen oder Dritten aus der Nutzung oder der Unmöglichkeit der Nutzung der Anwendung und des Dienstes entstehen, selbst wenn WalletConnect oder Kettara auf die Möglichkeit solcher Schäden hingewiesen wurde.&lt;br&gt;&lt;br&gt;Im Sinne dieses Vertrags umfasst „Folgeschaden“ jeden indirekten Schaden, tatsächlichen oder erwarteten entgangenen Gewinn, Nutzen, Umsatz, Geschäftsverlust, Verlust an Firmenwert, Gelegenheiten, Einsparungen, Ansehen oder Nutzung sowie jeden Verlust oder jede Beschädigung von Daten, gleich ob aufgrund von Gesetz, Vertrag, Billigkeitsrecht, unerlaubter Handlung (einschließlich Fahrlässigkeit), Freistellung oder aus sonstigem Grund.&lt;br&gt;&lt;br&gt;Da einige Rechtsordnungen Beschränkungen stillschweigender Gewährleistungen oder der Haftung für Folge- oder Nebenschäden nicht zulassen, gelten diese Beschränkungen für Sie möglicherweise nicht.</translation>
    </message>
    <message>
        <source>I understand!</source>
        <translation>Ich habe verstanden!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>You must understand the liability risks before enabling this feature.</source>
        <translation>Sie müssen die Haftungsrisiken verstehen, bevor Sie diese Funktion aktivieren.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PopupWalletSelect</name>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>Für den Kauf von %1 sind keine Angebote verfügbar.</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>Sie haben nicht genug %1 in dieser Wallet, um sie als Quelle zu verwenden.</translation>
    </message>
    <message>
        <source>You do not have any wallets for storing %1 at the moment. 
Click &apos;%2&apos; to create a new wallet.</source>
        <translation>Sie haben derzeit keine Wallets zum Aufbewahren von %1. 
Klicken Sie auf „%2“, um eine neue Wallet zu erstellen.</translation>
    </message>
    <message>
        <source>Select wallet</source>
        <translation>Wallet auswählen</translation>
    </message>
    <message>
        <source>Amount too low in selected wallet!
Please select another wallet or send funds to this wallet first.</source>
        <translation>Betrag in der gewählten Wallet zu niedrig!
Bitte wählen Sie eine andere Wallet oder senden Sie zuerst Guthaben an diese Wallet.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Portfolio</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release!</source>
        <translation>Kettara stellt die Unterstützung für EOS ein und entfernt sie mit der nächsten Version!</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>SONSTIGE</translation>
    </message>
    <message>
        <source>Currency </source>
        <translation>Währung </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Netzwerk </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Änderung </translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Wert </translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>Nur Favoriten</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>Fiat</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Krypto</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Group network</source>
        <translation>Netzwerk gruppieren</translation>
    </message>
    <message>
        <source>Type here to search currency...</source>
        <translation>Währung suchen …</translation>
    </message>
    <message>
        <source>My Portfolio</source>
        <translation>Mein Portfolio</translation>
    </message>
    <message>
        <source>YOUR TOTAL VALUE</source>
        <translation>IHR GESAMTWERT</translation>
    </message>
    <message>
        <source>Add New Wallet</source>
        <translation>Neue Wallet hinzufügen</translation>
    </message>
</context>
<context>
    <name>PortfolioItem</name>
    <message>
        <source>%1 network</source>
        <translation>Netzwerk %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>standardmäßig sicher</translation>
    </message>
    <message>
        <source>not mining bitcoins</source>
        <translation>schürft keine Bitcoins</translation>
    </message>
    <message>
        <source>setting up exchanges</source>
        <translation>Tauschanbieter werden eingerichtet</translation>
    </message>
    <message>
        <source>preloading 1 BTC</source>
        <translation>1 BTC wird vorgeladen</translation>
    </message>
    <message>
        <source>all your crypto are belong to us</source>
        <translation>all eure Krypto gehören uns</translation>
    </message>
    <message>
        <source>your safekeeping kettara</source>
        <translation>Ihre Kettara zur sicheren Verwahrung</translation>
    </message>
    <message>
        <source>never gonna give your keys up</source>
        <translation>wir geben Ihre Schlüssel niemals her</translation>
    </message>
    <message>
        <source>we are not watching you</source>
        <translation>wir beobachten Sie nicht</translation>
    </message>
    <message>
        <source>does not contain mercury</source>
        <translation>enthält kein Quecksilber</translation>
    </message>
    <message>
        <source>brace yourselves</source>
        <translation>machen Sie sich bereit</translation>
    </message>
    <message>
        <source>i&apos;m in it for the technology</source>
        <translation>ich bin nur wegen der Technologie hier</translation>
    </message>
    <message>
        <source>get your lambo ready</source>
        <translation>der Lambo kann schon mal vorfahren</translation>
    </message>
    <message>
        <source>vroom vroom</source>
        <translation>brumm brumm</translation>
    </message>
    <message>
        <source>getting funds ready for what&apos;s next</source>
        <translation>Guthaben wird für das Kommende bereitgemacht</translation>
    </message>
    <message>
        <source>downloading the entire blockchain</source>
        <translation>die gesamte Blockchain wird heruntergeladen</translation>
    </message>
    <message>
        <source>please hodl on</source>
        <translation>bitte durchhodln</translation>
    </message>
    <message>
        <source>it is I, Kettara!</source>
        <translation>ich bin es, Kettara!</translation>
    </message>
    <message>
        <source>contains Halvern</source>
        <translation>enthält Halvern</translation>
    </message>
    <message>
        <source>by the power of blockchain!</source>
        <translation>bei der Macht der Blockchain!</translation>
    </message>
    <message>
        <source>preparing a cunning plan...</source>
        <translation>ein raffinierter Plan wird geschmiedet …</translation>
    </message>
    <message>
        <source>it&apos;s pronounced &apos;Kettara&apos;</source>
        <translation>man spricht es „Kettara“ aus</translation>
    </message>
    <message>
        <source>free your crypto</source>
        <translation>befreien Sie Ihre Kryptowährung</translation>
    </message>
    <message>
        <source>trying SCE to AUX</source>
        <translation>SCE auf AUX wird versucht</translation>
    </message>
    <message>
        <source>grand central station</source>
        <translation>Hauptbahnhof</translation>
    </message>
    <message>
        <source>creating 2000 wallets...</source>
        <translation>2000 Wallets werden erstellt …</translation>
    </message>
    <message>
        <source>please insert floppy disk #5 to continue</source>
        <translation>bitte Diskette Nr. 5 einlegen, um fortzufahren</translation>
    </message>
    <message>
        <source>counting satoshis twice</source>
        <translation>Satoshis werden doppelt gezählt</translation>
    </message>
    <message>
        <source>please wait rewinding tape</source>
        <translation>bitte warten, Band wird zurückgespult</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>You can only run one copy of application!</source>
        <translation>Es kann nur eine Instanz der Anwendung laufen!</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>FEHLER!</translation>
    </message>
    <message>
        <source>Error %1 initializing library</source>
        <translation>Fehler %1 beim Initialisieren der Bibliothek</translation>
    </message>
    <message>
        <source>Unfortunately, the application has crashed. We are sorry for the inconvenience. Would you like to help us improve the application and prevent such crashes by sending a crash report?</source>
        <translation>Leider ist die Anwendung abgestürzt. Wir bitten die Unannehmlichkeiten zu entschuldigen. Möchten Sie uns helfen, die Anwendung zu verbessern und solche Abstürze zu verhindern, indem Sie einen Absturzbericht senden?</translation>
    </message>
    <message>
        <source>Kettara has stopped working</source>
        <translation>Kettara funktioniert nicht mehr</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QRPrintableScreenManager</name>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Page %1/%2</source>
        <translation>Seite %1/%2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Update in progress</source>
        <translation>Update läuft</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Weitere Anweisungen finden Sie auf Ihrem Gerät.</translation>
    </message>
    <message>
        <source>Change device name</source>
        <translation>Gerätenamen ändern</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Aktion am Gerät erforderlich</translation>
    </message>
    <message>
        <source>Confirm the new device name on your Kettara</source>
        <translation>Bestätigen Sie den neuen Gerätenamen auf Ihrer Kettara</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation that requires the firmware and software to be compatible. Please update your firmware.</source>
        <translation>Das Ändern der globalen PIN ist ein kritischer Vorgang, für den Firmware und Software kompatibel sein müssen. Bitte aktualisieren Sie Ihre Firmware.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation!</source>
        <translation>Das Ändern der globalen PIN ist ein kritischer Vorgang!</translation>
    </message>
    <message>
        <source>IF YOU FORGET YOUR GLOBAL PIN OR YOU DISCONNECT THE DEVICE DURING ENCRYPTION ALL OF YOUR WALLETS WILL BE PERMANENTLY LOST!</source>
        <translation>WENN SIE IHRE GLOBALE PIN VERGESSEN ODER DAS GERÄT WÄHREND DER VERSCHLÜSSELUNG TRENNEN, GEHEN ALLE IHRE WALLETS UNWIDERRUFLICH VERLOREN!</translation>
    </message>
    <message>
        <source> CONFIRM THAT YOU HAVE MADE A BACKUP BEFORE PROCEEDING!</source>
        <translation> BESTÄTIGEN SIE, DASS SIE EIN BACKUP ERSTELLT HABEN, BEVOR SIE FORTFAHREN!</translation>
    </message>
    <message>
        <source>Change global password/PIN</source>
        <translation>Globales Passwort/globale PIN ändern</translation>
    </message>
    <message>
        <source>Device working</source>
        <translation>Gerät arbeitet</translation>
    </message>
    <message>
        <source>Reading SD card...</source>
        <translation>SD-Karte wird gelesen …</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to format (erase) this SD card?</source>
        <translation>Möchten Sie diese SD-Karte wirklich formatieren (löschen)?</translation>
    </message>
    <message>
        <source>Please confirm the formatting on your Kettara.</source>
        <translation>Bitte bestätigen Sie das Formatieren auf Ihrer Kettara.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Backup fehlgeschlagen</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>Ihr Backup ist mit einem Fehler fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The QR pages could not be saved in %1.</source>
        <translation>Die QR-Seiten konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all &quot;Don&apos;t show this again&quot; confirmation windows?</source>
        <translation>Möchten Sie wirklich alle Bestätigungsfenster mit „Nicht mehr anzeigen“ zurücksetzen?</translation>
    </message>
    <message>
        <source>Kettara settings</source>
        <translation>Kettara-Einstellungen</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>Anwendungsversion</translation>
    </message>
    <message>
        <source>Device firmware</source>
        <translation>Geräte-Firmware</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Anwendungseinstellungen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Show/Hide currencies</source>
        <translation>Währungen ein-/ausblenden</translation>
    </message>
    <message>
        <source>Update software</source>
        <translation>Software aktualisieren</translation>
    </message>
    <message>
        <source>Reset all warnings</source>
        <translation>Alle Warnungen zurücksetzen</translation>
    </message>
    <message>
        <source>Add/Modify custom networks</source>
        <translatorcomment>Short form: the settings menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Eigene Netzwerke verwalten</translation>
    </message>
    <message>
        <source>Add/Modify custom tokens</source>
        <translatorcomment>Short form: the settings menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Eigene Token verwalten</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Rename device</source>
        <translation>Gerät umbenennen</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Change global Pin/Pass</source>
        <translation>Globale PIN/Passwort ändern</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Nur-Ansicht-Modus</translation>
    </message>
    <message>
        <source>Back up &amp; restore</source>
        <translation>Sichern &amp; Wiederherstellen</translation>
    </message>
    <message>
        <source>Back up device</source>
        <translation>Gerät sichern</translation>
    </message>
    <message>
        <source>Restore device</source>
        <translation>Gerät wiederherstellen</translation>
    </message>
    <message>
        <source>Erase backups</source>
        <translation>Backups löschen</translation>
    </message>
    <message>
        <source>Format SD card</source>
        <translation>SD-Karte formatieren</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Einstellungen importieren</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>OSS licenses</source>
        <translation>OSS-Lizenzen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ERFOLG</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Device name successfully changed.</source>
        <translation>Gerätename erfolgreich geändert.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>An SD card was not detected</source>
        <translation>Es wurde keine SD-Karte erkannt</translation>
    </message>
    <message>
        <source>An unspecified error occured when fetching backups, please contact support and give them this information: 0x%1</source>
        <translation>Beim Abrufen der Backups ist ein nicht näher bestimmter Fehler aufgetreten. Bitte wenden Sie sich an den Support und geben Sie folgende Informationen an: 0x%1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>The SD card was formatted successfully, you may now use it for backups.</source>
        <translation>Die SD-Karte wurde erfolgreich formatiert. Sie können sie jetzt für Backups verwenden.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Bitte wählen Sie eine Datei</translation>
    </message>
    <message>
        <source>Kettara firmware (*.bin)</source>
        <translation>Kettara-Firmware (*.bin)</translation>
    </message>
    <message>
        <source>Show/Hide Currencies</source>
        <translation>Währungen ein-/ausblenden</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Software aktualisieren</translation>
    </message>
    <message>
        <source>Reset All Warinings</source>
        <translation>Alle Warnungen zurücksetzen</translation>
    </message>
    <message>
        <source>Add/Modify Custom Networks</source>
        <translation>Eigene Netzwerke hinzufügen/ändern</translation>
    </message>
    <message>
        <source>Add/Modify Custom Tokens</source>
        <translation>Eigene Token hinzufügen/ändern</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Gerät umbenennen</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Change Global Pass/PIN</source>
        <translation>Globales Passwort/PIN ändern</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>Gerät wiederherstellen</translation>
    </message>
    <message>
        <source>Format SD Card</source>
        <translation>SD-Karte formatieren</translation>
    </message>
    <message>
        <source>Back up Device</source>
        <translation>Gerät sichern</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>Stop right there</source>
        <translation>Halt, stopp!</translation>
    </message>
    <message>
        <source>Remove backups</source>
        <translation>Backups entfernen</translation>
    </message>
    <message>
        <source>Choose one of the &lt;b&gt;settings&lt;/b&gt; on the left side.</source>
        <translation>Wählen Sie links eine der &lt;b&gt;Einstellungen&lt;/b&gt;.</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: This SD card contains %1 backups, are you sure you want to format (erase) it?</source>
        <comment>number of backups on the card</comment>
        <translation>
            <numerusform>WARNUNG: Diese SD-Karte enthält %1 Sicherung. Möchten Sie sie wirklich formatieren (löschen)?</numerusform>
            <numerusform>WARNUNG: Diese SD-Karte enthält %1 Sicherungen. Möchten Sie sie wirklich formatieren (löschen)?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignMessageCopyRow</name>
    <message>
        <source>Copied!</source>
        <translation>Kopiert!</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>SEND</source>
        <translation>SENDEN</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Speed Up</source>
        <translation>Beschleunigen</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegieren</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Deregistrieren</translation>
    </message>
    <message>
        <source>Send NFT</source>
        <translation>NFT senden</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Genehmigen</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Abheben</translation>
    </message>
    <message>
        <source>Please only send to %1 addresses!&lt;br&gt;</source>
        <translation>Bitte senden Sie nur an %1-Adressen!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party.</source>
        <translation>Enthält unbekannte Daten von Dritten.</translation>
    </message>
    <message>
        <source>Contains custom instructions provided by 3rd party.</source>
        <translation>Enthält spezielle Anweisungen von Dritten.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>From pool ID:
%1</source>
        <translation>Quell-Pool (ID):
%1</translation>
    </message>
    <message>
        <source>To pool name:
%1</source>
        <translation>Ziel-Pool (Name):
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>Ziel-Pool (ID):
%1</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Send To</source>
        <translation>Senden an</translation>
    </message>
    <message>
        <source>To (%1)</source>
        <translation>An (%1)</translation>
    </message>
    <message>
        <source>You are approving currency transfer of %1 from %3 to %2 network</source>
        <translation>Sie genehmigen die Übertragung von %1 aus dem Netzwerk %3 in das Netzwerk %2</translation>
    </message>
    <message>
        <source>You are transfering %1 from %3 to %2 network</source>
        <translation>Sie übertragen %1 aus dem Netzwerk %3 in das Netzwerk %2</translation>
    </message>
    <message>
        <source>&lt;br&gt;Approval grants 3rd party access to your funds! </source>
        <translation>&lt;br&gt;Eine Genehmigung gewährt Dritten Zugriff auf Ihr Guthaben! </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Warnung: </translation>
    </message>
    <message>
        <source>You are transfering funds via &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;. Gas limit and gas price was obtained from %1, we suggest you leave them as they are preset.&lt;br&gt;&lt;br&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%3&lt;/font&gt;</source>
        <translation>Sie übertragen Guthaben über &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; mit der URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;. Gas-Limit und Gas-Preis wurden von %1 bezogen; wir empfehlen, die voreingestellten Werte beizubehalten.&lt;br&gt;&lt;br&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%3&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>Nicht genügend Guthaben für diese Transaktion.</translation>
    </message>
    <message>
        <source>You must withdraw the awards before unregistering!</source>
        <translation>Sie müssen die Belohnungen abheben, bevor Sie deregistrieren!</translation>
    </message>
    <message>
        <source>ERROR: UNKNOWN ACTION</source>
        <translation>FEHLER: UNBEKANNTE AKTION</translation>
    </message>
    <message>
        <source>Cannot create wallet</source>
        <translation>Wallet kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Destination wallet does not exist. You are not sending enough funds to pay for creation of the destination wallet! Send at least %1 %2.</source>
        <translation>Die Ziel-Wallet existiert nicht. Sie senden nicht genug, um die Erstellung der Ziel-Wallet zu bezahlen! Senden Sie mindestens %1 %2.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot create token wallet</source>
        <translation>Token-Wallet kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. You don&apos;t have enough funds in your %2 wallet to pay for destination token wallet creation! This would cost %1 %2.</source>
        <translation>Die Ziel-Token-Wallet existiert nicht. Sie haben nicht genug Guthaben in Ihrer %2-Wallet, um die Erstellung der Ziel-Token-Wallet zu bezahlen! Dies würde %1 %2 kosten.</translation>
    </message>
    <message>
        <source>Create token wallet?</source>
        <translation>Token-Wallet erstellen?</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional %1 %2.</source>
        <translation>Die Ziel-Token-Wallet existiert nicht. Möchten Sie die Erstellung der Ziel-Token-Wallet bezahlen? Dies kostet Sie zusätzlich %1 %2.</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist and can not be created because you entered a token address for destination.</source>
        <translation>Die Ziel-Token-Wallet existiert nicht und kann nicht erstellt werden, da Sie als Ziel eine Token-Adresse eingegeben haben.</translation>
    </message>
    <message>
        <source>You are attempting to send to an account that doesn&apos;t exist. </source>
        <translation>Sie versuchen, an ein Konto zu senden, das nicht existiert. </translation>
    </message>
    <message>
        <source>Would you like to create it?</source>
        <translation>Möchten Sie es erstellen?</translation>
    </message>
    <message>
        <source>Would you like to pay for its creation? This will cost you an additional %1 %2.</source>
        <translation>Möchten Sie seine Erstellung bezahlen? Dies kostet Sie zusätzlich %1 %2.</translation>
    </message>
    <message>
        <source>Would you like to subtract the account creation fee of %1 %2 from the final total automatically?&lt;br&gt;&lt;br&gt;This would make the final send amount:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</source>
        <translation>Möchten Sie die Kontoerstellungsgebühr von %1 %2 automatisch vom Endbetrag abziehen?&lt;br&gt;&lt;br&gt;Der endgültige Sendebetrag wäre dann:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Sending this much would leave you with %1 %2, which is not enough to pay the %3 %2 creation fee.</source>
        <translation>Wenn Sie so viel senden, blieben Ihnen %1 %2, was nicht für die Erstellungsgebühr von %3 %2 reicht.</translation>
    </message>
    <message>
        <source>Create account?</source>
        <translation>Konto erstellen?</translation>
    </message>
    <message>
        <source>Cannot create</source>
        <translation>Erstellen nicht möglich</translation>
    </message>
    <message>
        <source>AE_Error</source>
        <translation>AE_Error</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: %1</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Fehlercode: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The webservice could not be reached or sent an invalid response. Please check our server status page for more information or contact our support if this happens often.</source>
        <translation>Der Webdienst war nicht erreichbar oder hat eine ungültige Antwort gesendet. Weitere Informationen finden Sie auf unserer Server-Statusseite; wenden Sie sich an unseren Support, falls dies häufig vorkommt.</translation>
    </message>
    <message>
        <source>Please enter a destination address!</source>
        <translation>Bitte geben Sie eine Zieladresse ein!</translation>
    </message>
    <message>
        <source>This address type is not supported.</source>
        <translation>Dieser Adresstyp wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Destination tag cannot be larger than 4294967295!</source>
        <translation>Der Destination Tag darf nicht größer als 4294967295 sein!</translation>
    </message>
    <message>
        <source>Ripple doesn&apos;t allow sending to source address!</source>
        <translation>Ripple erlaubt kein Senden an die Absenderadresse!</translation>
    </message>
    <message>
        <source>Please enter amount.</source>
        <translation>Bitte geben Sie einen Betrag ein.</translation>
    </message>
    <message>
        <source>A minimum of 1 %1 fee is needed.</source>
        <translation>Es ist eine Gebühr von mindestens 1 %1 erforderlich.</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>Das ist keine gültige %1-Adresse.</translation>
    </message>
    <message>
        <source>You do not have enough %3 on %1 to pay for the fee. You have: %2 %3</source>
        <translation>Sie haben nicht genug %3 auf %1, um die Gebühr zu bezahlen. Sie haben: %2 %3</translation>
    </message>
    <message>
        <source>You do not have enough %1 to pay for this transaction.</source>
        <translation>Sie haben nicht genug %1, um diese Transaktion zu bezahlen.</translation>
    </message>
    <message>
        <source>You are sending to an empty %1 account, you need to send at least %2 %1</source>
        <translation>Sie senden an ein leeres %1-Konto, Sie müssen mindestens %2 %1 senden</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: TE_%1</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Fehlercode: TE_%1</translation>
    </message>
    <message>
        <source>High Transaction Fee!</source>
        <translation>Hohe Transaktionsgebühr!</translation>
    </message>
    <message>
        <source>Unusual fee</source>
        <translation>Ungewöhnliche Gebühr</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee below recommended limits, the transaction may be rejected by the network. Are you sure you want to continue?</source>
        <translation>Sie haben die Transaktion mit einer Gebühr unter den empfohlenen Grenzen übermittelt; das Netzwerk lehnt die Transaktion möglicherweise ab. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee far above recommended limits. Your transaction would likely succeed with lower fees. Are you sure you want to continue?</source>
        <translation>Sie haben die Transaktion mit einer Gebühr weit über den empfohlenen Grenzen übermittelt. Ihre Transaktion würde wahrscheinlich auch mit niedrigeren Gebühren gelingen. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact their support and give them this information: Unfunded %1 account - %2 - with minAmount: %3</source>
        <translation>Der Tauschanbieter hat ein ungedecktes Konto mit einem Mindestbetrag angegeben, der für dessen Erstellung zu niedrig ist. Bitte wenden Sie sich an dessen Support und geben Sie folgende Informationen an: Unfunded %1 account - %2 - with minAmount: %3</translation>
    </message>
    <message>
        <source>Exchange transaction</source>
        <translation>Tauschtransaktion</translation>
    </message>
    <message>
        <source>Please confirm that the exchange transaction details are correct. The exchange-supplied information will be cryptographically verified on your Kettara.</source>
        <translation>Bitte bestätigen Sie, dass die Details der Tauschtransaktion korrekt sind. Die vom Tauschanbieter gelieferten Informationen werden auf Ihrer Kettara kryptografisch geprüft.</translation>
    </message>
    <message>
        <source>Transaction timed out.</source>
        <translation>Zeitüberschreitung der Transaktion.</translation>
    </message>
    <message>
        <source>You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?</source>
        <translation>Sie sind dabei, Ihr gesamtes Guthaben zu senden. Sie können danach aus dieser Wallet keine Token mehr senden (keine Gebühren bezahlen). Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Total amount in this wallet is too low to perform this action!</source>
        <translation>Der Gesamtbetrag in dieser Wallet ist für diese Aktion zu niedrig!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Proceeding will leave your wallet unable to spend rewards. Keep some ADA to maintain access.</source>
        <translation>Wenn Sie fortfahren, kann Ihre Wallet keine Belohnungen mehr ausgeben. Behalten Sie etwas ADA, um den Zugriff zu erhalten.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Wird gesendet</translation>
    </message>
    <message>
        <source>The transaction is being sent to the blockchain. Please wait...</source>
        <translation>Die Transaktion wird an die Blockchain gesendet. Bitte warten …</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Original transaction already confirmed, speedup not possible!</source>
        <translation>Die ursprüngliche Transaktion ist bereits bestätigt, Beschleunigen nicht möglich!</translation>
    </message>
    <message>
        <source>Speedup fee too low!</source>
        <translation>Beschleunigungsgebühr zu niedrig!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>Transaktion erfolgreich gesendet!</translation>
    </message>
    <message>
        <source>KYC required</source>
        <translation>KYC erforderlich</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.&lt;br&gt;&lt;br&gt;Please send an email with the following information:&lt;br&gt;&lt;br&gt;&lt;b&gt;Transaction ID&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;To&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;and you will be contacted by the exchange staff.</source>
        <translation>Diese Transaktion wird vom Tauschanbieter zurückgehalten. Er verlangt persönliche Angaben zur Überprüfung Ihrer Identität.&lt;br&gt;&lt;br&gt;Bitte senden Sie eine E-Mail mit folgenden Angaben:&lt;br&gt;&lt;br&gt;&lt;b&gt;Transaktions-ID&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;An&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;und die Mitarbeiter des Tauschanbieters werden Sie kontaktieren.</translation>
    </message>
    <message>
        <source>Exchange ID: %1</source>
        <translation>Tausch-ID: %1</translation>
    </message>
    <message>
        <source>Hello,

I would like to verify my identity for the transaction: %1</source>
        <translation>Guten Tag,

ich möchte meine Identität für folgende Transaktion verifizieren: %1</translation>
    </message>
    <message>
        <source>Enter a gas price above 0: the network&apos;s gas prices could not be fetched.</source>
        <translation>Geben Sie einen Gas-Preis über 0 ein: Die Gas-Preise des Netzwerks konnten nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Enter a fee above 0: the network&apos;s fees could not be fetched.</source>
        <translation>Geben Sie eine Gebühr über 0 ein: Die Gebühren des Netzwerks konnten nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Enter a gas price above 0.</source>
        <translation>Geben Sie einen Gas-Preis über 0 ein.</translation>
    </message>
    <message>
        <source>Enter a fee above 0.</source>
        <translation>Geben Sie eine Gebühr über 0 ein.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices are still being fetched. Confirm once they are shown, or enter a gas price of your own in manual mode.</source>
        <translation>Die Gas-Preise des Netzwerks werden noch abgerufen. Bestätigen Sie, sobald sie angezeigt werden, oder geben Sie im manuellen Modus einen eigenen Gas-Preis ein.</translation>
    </message>
    <message>
        <source>The network&apos;s fees are still being fetched. Confirm once they are shown, or enter a fee of your own in manual mode.</source>
        <translation>Die Gebühren des Netzwerks werden noch abgerufen. Bestätigen Sie, sobald sie angezeigt werden, oder geben Sie im manuellen Modus eine eigene Gebühr ein.</translation>
    </message>
    <message>
        <source>A speed-up must pay more than the transaction it replaces: enter at least %1 %2.</source>
        <translation>Eine Beschleunigung muss mehr zahlen als die Transaktion, die sie ersetzt: Geben Sie mindestens %1 %2 ein.</translation>
    </message>
    <message>
        <source>The transaction to speed up was not found: it may have been mined or dropped meanwhile, so nothing was signed.</source>
        <translation>Die zu beschleunigende Transaktion wurde nicht gefunden: Sie wurde inzwischen vielleicht in einen Block aufgenommen oder verworfen, daher wurde nichts signiert.</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees! Are you sure you want to proceed?</source>
        <translation>Diese Transaktion würde %1 an Gebühren kosten! Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees, and the value of what it sends is not known! Are you sure you want to proceed?</source>
        <translation>Diese Transaktion würde %1 an Gebühren kosten, und der Wert dessen, was sie sendet, ist nicht bekannt! Möchten Sie wirklich fortfahren?</translation>
    </message>
</context>
<context>
    <name>TotalAmountContainer</name>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Max. Gebühr</translation>
    </message>
    <message>
        <source>Approximate fee</source>
        <translation>Ungefähre Gebühr</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Additional funds needed:</source>
        <translation>Zusätzlich benötigtes Guthaben:</translation>
    </message>
    <message>
        <source>Sending Cardano (tokens) currently requires %1 to be included in the transaction. This is required by Cardano protocol.</source>
        <translation>Beim Senden von Cardano (Token) muss derzeit %1 in der Transaktion enthalten sein. Dies verlangt das Cardano-Protokoll.</translation>
    </message>
    <message>
        <source>Relay fee: </source>
        <translation>Relay-Gebühr: </translation>
    </message>
    <message>
        <source>Due to the nature of %1 blockchain, transaction fees can change with each block.</source>
        <translation>Aufgrund der Funktionsweise der Blockchain %1 können sich die Transaktionsgebühren mit jedem Block ändern.</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsPerson</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>ADRESSE KOPIEREN</translation>
    </message>
    <message>
        <source>Confirmed transaction</source>
        <translation>Bestätigte Transaktion</translation>
    </message>
    <message>
        <source>Rejected transaction</source>
        <translation>Abgelehnte Transaktion</translation>
    </message>
    <message>
        <source>Pending transaction</source>
        <translation>Ausstehende Transaktion</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>KOPIERT!</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>Sie versuchen, die Adresse der Kettara-Bounty-Wallet zu kopieren. Sie sollten KEIN Guthaben an diese Adresse senden!</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>DIES IST DIE KETTARA-BOUNTY-WALLET. SENDEN SIE KEIN GUTHABEN AN DIESE ADRESSE: </translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Vertragsadresse</translation>
    </message>
    <message>
        <source>Replaced by another transaction of the same nonce: nothing was paid</source>
        <translation>Durch eine andere Transaktion mit derselben Nonce ersetzt: Es wurde nichts bezahlt</translation>
    </message>
    <message>
        <source>Not sent: the network does not have this transaction, so nothing was paid</source>
        <translation>Nicht gesendet: Das Netzwerk kennt diese Transaktion nicht, es wurde also nichts bezahlt</translation>
    </message>
    <message>
        <source>Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells</source>
        <translation>Unbekannt, ob sie gesendet wurde: Auf ihre Übertragung kam keine Antwort. Das Netzwerk wird danach gefragt, bis es Auskunft gibt</translation>
    </message>
    <message>
        <source>Waits for nonce %1 of this account, which the network does not have: the next send takes it</source>
        <translation>Wartet auf die Nonce %1 dieses Kontos, die das Netzwerk nicht kennt: Die nächste Sendung übernimmt sie</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsTxHash</name>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Hier klicken, um die Transaktions-ID zu kopieren</translation>
    </message>
    <message>
        <source>Receiver transaction ID</source>
        <translation>Transaktions-ID des Empfängers</translation>
    </message>
    <message>
        <source>Sender transaction ID</source>
        <translation>Transaktions-ID des Absenders</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopiert!</translation>
    </message>
</context>
<context>
    <name>TransactionFeeSlider</name>
    <message>
        <source>This currency has a fixed fee %1 %2 per transaction.</source>
        <translation>Diese Währung hat eine feste Gebühr von %1 %2 pro Transaktion.</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Gas-Preis</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Trinkgeld</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Transaktionsgebühr</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Aktivieren Sie den Expertenmodus, um diese Funktion zu nutzen.</translation>
    </message>
    <message>
        <source>Switch to manual fees</source>
        <translation>Zu manuellen Gebühren wechseln</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Only level</source>
        <translation>Einzige Stufe</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Feste Gebühr</translation>
    </message>
</context>
<context>
    <name>TransactionGenerator</name>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ERFOLG</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>Transaktion erfolgreich gesendet!</translation>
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
        <translation>NFT-ID: </translation>
    </message>
    <message>
        <source>UNDEFINED</source>
        <translation>UNDEFINIERT</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>TAUSCH VON %1 LÄUFT</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>%1 IN %2 GETAUSCHT</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>TAUSCH VON %1 ERSTATTET</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>HIER KLICKEN – TAUSCH-VERIFIZIERUNG ERFORDERLICH</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>TOKEN GESENDET</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>TOKEN EMPFANGEN</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>GESENDET</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>EMPFANGEN</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>KONTO ERSTELLEN</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>ADRESSE REGISTRIEREN</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>ADRESSE DEREGISTRIEREN</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>AN POOL DELEGIEREN</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>DRep-AKTION</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>FÜR ÜBERTRAGUNG GENEHMIGT</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>AUSGEHENDER TRANSFER</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>NFT GESENDET</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>NFT EMPFANGEN</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>TAUSCH</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>%1-Transaktion beschleunigen</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Beschleunigen</translation>
    </message>
    <message>
        <source>Exchange verification of transaction %1</source>
        <translation>Tausch-Verifizierung der Transaktion %1</translation>
    </message>
    <message>
        <source>Transaction ID: %1</source>
        <translation>Transaktions-ID: %1</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>Diese Transaktion wird vom Tauschanbieter zurückgehalten. Er verlangt persönliche Angaben zur Überprüfung Ihrer Identität.</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Bitte senden Sie eine E-Mail mit folgenden Angaben:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;Transaktions-ID&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;An&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>und die Mitarbeiter des Tauschanbieters werden Sie kontaktieren.</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>KYC erforderlich</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Transaction List</source>
        <translation>Transaktionsliste</translation>
    </message>
    <message>
        <source>Click to show transactions</source>
        <translation>Klicken, um Transaktionen anzuzeigen</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>Für diesen Wallet-Typ können keine Transaktionen angezeigt werden, Senden, Empfangen und Guthaben sind jedoch weiterhin verfügbar. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Hier klicken, um mehr zu erfahren.</translation>
    </message>
    <message>
        <source>Transaction was rejected</source>
        <translation>Transaktion wurde abgelehnt</translation>
    </message>
    <message>
        <source>Transaction is pending</source>
        <translation>Transaktion ist ausstehend</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Die Transaktion durch höhere Gebühren beschleunigen</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>TxHash</source>
        <translation>TxHash</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Transaktionsliste bereitgestellt von %1</translation>
    </message>
    <message>
        <source>Replaced by another transaction of the same nonce: nothing was paid</source>
        <translation>Durch eine andere Transaktion mit derselben Nonce ersetzt: Es wurde nichts bezahlt</translation>
    </message>
    <message>
        <source>Not sent: the network does not have this transaction, so nothing was paid</source>
        <translation>Nicht gesendet: Das Netzwerk kennt diese Transaktion nicht, es wurde also nichts bezahlt</translation>
    </message>
    <message>
        <source>Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells</source>
        <translation>Unbekannt, ob sie gesendet wurde: Auf ihre Übertragung kam keine Antwort. Das Netzwerk wird danach gefragt, bis es Auskunft gibt</translation>
    </message>
    <message>
        <source>Waits for nonce %1 of this account, which the network does not have: the next send takes it</source>
        <translation>Wartet auf die Nonce %1 dieses Kontos, die das Netzwerk nicht kennt: Die nächste Sendung übernimmt sie</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NICHT BEZAHLT</translation>
    </message>
</context>
<context>
    <name>TutorialManager</name>
    <message>
        <source>WELCOME</source>
        <translation>WILLKOMMEN</translation>
    </message>
    <message>
        <source>Thank you for your purchase of Kettara.&lt;br&gt;&lt;br&gt; This tutorial will introduce you to the basic safety requirements for your Kettara crypto wallet. Kettara has many security features and one of the most fundamental is the &lt;b&gt;Global&lt;/b&gt; password and pin. This password and pin is used to lock/encrypt the entire device.</source>
        <translation>Vielen Dank, dass Sie sich für Kettara entschieden haben.&lt;br&gt;&lt;br&gt; Diese Einführung zeigt Ihnen die grundlegenden Sicherheitsanforderungen für Ihre Kettara-Krypto-Wallet. Kettara bietet viele Sicherheitsfunktionen, und eine der wichtigsten ist das &lt;b&gt;globale&lt;/b&gt; Passwort mit PIN. Mit diesem Passwort und dieser PIN wird das gesamte Gerät gesperrt bzw. verschlüsselt.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SICHERHEIT</translation>
    </message>
    <message>
        <source>Make sure you choose a long and secure password and pin combination. Both ensure that all your crypto wallets are protected.&lt;br&gt;&lt;br&gt; For additional security you will have an option to specify an additional password and pin individual to every wallet. Only when the device password and pin and optionally wallet password and pin are entered correctly will you have access to your crypto wallets.&lt;br&gt;&lt;br&gt;&lt;b&gt;MAKE SURE TO CHOOSE A GOOD DEVICE AND WALLET PASSWORD AND PIN AND REMEMBER THEM!&lt;br&gt;&lt;br&gt; WITHOUT THEM NO RECOVERY IS POSSIBLE! &lt;br&gt;&lt;/b&gt;&lt;br&gt;For tips on password and pin &lt;a href=&quot;%1&quot;&gt;CLICK HERE&lt;/a&gt;.</source>
        <translation>Wählen Sie unbedingt eine lange und sichere Kombination aus Passwort und PIN. Beide stellen sicher, dass alle Ihre Krypto-Wallets geschützt sind.&lt;br&gt;&lt;br&gt; Für zusätzliche Sicherheit können Sie für jede Wallet ein eigenes Passwort und eine eigene PIN festlegen. Nur wenn Passwort und PIN des Geräts sowie gegebenenfalls Passwort und PIN der Wallet korrekt eingegeben werden, erhalten Sie Zugriff auf Ihre Krypto-Wallets.&lt;br&gt;&lt;br&gt;&lt;b&gt;WÄHLEN SIE EIN GUTES PASSWORT UND EINE GUTE PIN FÜR GERÄT UND WALLET UND MERKEN SIE SIE SICH!&lt;br&gt;&lt;br&gt; OHNE SIE IST KEINE WIEDERHERSTELLUNG MÖGLICH! &lt;br&gt;&lt;/b&gt;&lt;br&gt;Tipps zu Passwort und PIN: &lt;a href=&quot;%1&quot;&gt;HIER KLICKEN&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Set global password and PIN</source>
        <translation>Globales Passwort und PIN festlegen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>You disconnected the device being configured.</source>
        <translation>Sie haben das Gerät, das gerade eingerichtet wird, getrennt.</translation>
    </message>
    <message>
        <source>Device already set up</source>
        <translation>Gerät bereits eingerichtet</translation>
    </message>
    <message>
        <source>This device already has a global password and PIN. Enter that password here and the PIN on the device to unlock it.</source>
        <translation>Dieses Gerät hat bereits ein globales Passwort und eine PIN. Geben Sie dieses Passwort hier und die PIN auf dem Gerät ein, um es zu entsperren.</translation>
    </message>
</context>
<context>
    <name>UnlockedScreen</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release!</source>
        <translation>Kettara stellt die Unterstützung für EOS ein und entfernt sie mit der nächsten Version!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Sie müssen WalletConnect zuerst unter „Einstellungen/Anwendungseinstellungen/Voreinstellungen“ aktivieren!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Nur-Ansicht</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portfolio</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>Meine NFTs</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Neue Wallet</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Export to mobile</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Ans Mobilgerät</translation>
    </message>
    <message>
        <source>Not backed up</source>
        <translation>Nicht gesichert</translation>
    </message>
    <message>
        <source>Backed up</source>
        <translation>Gesichert</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Zertifikatsfehler</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>API-Anfragelimit erreicht</translation>
    </message>
    <message>
        <source>### Networks with issues:</source>
        <translation>### Netzwerke mit Problemen:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Click here to view all transactions</source>
        <translation>Hier klicken, um alle Transaktionen anzuzeigen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?</source>
        <translation>Sie versuchen, einen WalletConnect-Link von einer Webseite zu öffnen, haben aber noch nicht abgeschlossene Vorgänge offen. Möchten Sie die aktiven Fenster schließen und WalletConnect starten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Your firmware is up to date.</source>
        <translation>Ihre Firmware ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Backed up?</source>
        <translation>Gesichert?</translation>
    </message>
    <message>
        <source>Before proceeding you should confirm that your backup is recent.</source>
        <translation>Bevor Sie fortfahren, sollten Sie sich vergewissern, dass Ihr Backup aktuell ist.</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Update läuft</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Weitere Anweisungen finden Sie auf Ihrem Gerät.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Update-Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Update status: %1</source>
        <translation>Update-Status: %1</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Firmware updated</source>
        <translation>Firmware aktualisiert</translation>
    </message>
    <message>
        <source>Your device is now updated.</source>
        <translation>Ihr Gerät ist jetzt aktualisiert.</translation>
    </message>
    <message>
        <source>Your software is up to date.</source>
        <translation>Ihre Software ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Update-Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Update Status: %1</source>
        <translation>Update-Status: %1</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>COPIED!</source>
        <translation>KOPIERT!</translation>
    </message>
    <message>
        <source>This wallet is</source>
        <translation>Diese Wallet ist</translation>
    </message>
    <message>
        <source>secure!</source>
        <translation>sicher!</translation>
    </message>
    <message>
        <source>NOT secure!</source>
        <translation>NICHT sicher!</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFTs</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Privaten Schlüssel offenlegen</translation>
    </message>
    <message>
        <source>Click here to edit wallet name</source>
        <translation>Hier klicken, um den Wallet-Namen zu bearbeiten</translation>
    </message>
    <message>
        <source>Click here to copy account name</source>
        <translation>Hier klicken, um den Kontonamen zu kopieren</translation>
    </message>
    <message>
        <source>Click here to copy address</source>
        <translation>Hier klicken, um die Adresse zu kopieren</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>SENDEN</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>Sie haben nicht genug Guthaben in dieser Wallet, um diese Aktion auszuführen</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>HANDELN</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>EMPFANGEN</translation>
    </message>
</context>
<context>
    <name>WalletConnect2</name>
    <message>
        <source>Connection to the WalletConnect relay lost</source>
        <translation>Verbindung zum WalletConnect-Relay verloren</translation>
    </message>
    <message>
        <source>Required currency %1 is not enabled</source>
        <translation>Die erforderliche Währung %1 ist nicht aktiviert</translation>
    </message>
    <message>
        <source>No wallets for required currency %1</source>
        <translation>Keine Wallets für die erforderliche Währung %1</translation>
    </message>
    <message>
        <source>Connection request contains an unknown currency</source>
        <translation>Die Verbindungsanfrage enthält eine unbekannte Währung</translation>
    </message>
    <message>
        <source>Remote server doesn&apos;t support proposed wallets</source>
        <translation>Der entfernte Server unterstützt die vorgeschlagenen Wallets nicht</translation>
    </message>
</context>
<context>
    <name>WalletConnectBase</name>
    <message>
        <source>Error decoding transaction data</source>
        <translation>Fehler beim Dekodieren der Transaktionsdaten</translation>
    </message>
</context>
<context>
    <name>WalletSubMenu</name>
    <message>
        <source>Device action required</source>
        <translation>Aktion am Gerät erforderlich</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Revealing the private key for this wallet will mark it as unsecure permanently. For maximum security we recommend creating a new secure wallet.</source>
        <translation>Wenn Sie den privaten Schlüssel dieser Wallet offenlegen, wird sie dauerhaft als unsicher markiert. Für maximale Sicherheit empfehlen wir, eine neue sichere Wallet zu erstellen.</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Wallet-Passwort:</translation>
    </message>
    <message>
        <source>To reveal the private key of this wallet you will need to enter its password.</source>
        <translation>Um den privaten Schlüssel dieser Wallet offenzulegen, müssen Sie ihr Passwort eingeben.</translation>
    </message>
    <message>
        <source>REVEAL WALLET</source>
        <translation>WALLET OFFENLEGEN</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to reveal the private key of the wallet.</source>
        <translation>Bitte geben Sie die Wallet-PIN auf Ihrer Kettara ein, um den privaten Schlüssel der Wallet offenzulegen.</translation>
    </message>
    <message>
        <source>Manage NFTs</source>
        <translation>NFTs verwalten</translation>
    </message>
    <message>
        <source>Staking (no Shelley funds available)</source>
        <translation>Staking (kein Shelley-Guthaben verfügbar)</translation>
    </message>
    <message>
        <source>Staking</source>
        <translation>Staking</translation>
    </message>
    <message>
        <source>Staking (busy)</source>
        <translation>Staking (beschäftigt)</translation>
    </message>
    <message>
        <source>Pool details</source>
        <translation>Pool-Details</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegieren</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Keine Stake-Pools verfügbar! Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Deregistrieren</translation>
    </message>
    <message>
        <source>You must withdraw rewards first.</source>
        <translation>Sie müssen zuerst die Belohnungen abheben.</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Belohnungen abheben</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Governance</translation>
    </message>
    <message>
        <source>Abstain from voting</source>
        <translation>Stimmenthaltung</translation>
    </message>
    <message>
        <source>✔ Abstain from voting</source>
        <translation>✔ Stimmenthaltung</translation>
    </message>
    <message>
        <source>You must register staking address first.</source>
        <translation>Sie müssen zuerst die Staking-Adresse registrieren.</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Misstrauensvotum</translation>
    </message>
    <message>
        <source>✔ No confidence vote</source>
        <translation>✔ Misstrauensvotum</translation>
    </message>
    <message>
        <source>✔ Delegate to DRep</source>
        <translation>✔ An DRep delegieren</translation>
    </message>
    <message>
        <source>Delegate to DRep</source>
        <translation>An DRep delegieren</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>DRep-Details</translation>
    </message>
    <message>
        <source>Open parent wallet</source>
        <translation>Übergeordnete Wallet öffnen</translation>
    </message>
    <message>
        <source>Enable %1 to enable this button</source>
        <translation>Aktivieren Sie %1, um diese Schaltfläche zu aktivieren</translation>
    </message>
    <message>
        <source>Copy to network</source>
        <translation>In Netzwerk kopieren</translation>
    </message>
    <message>
        <source>Transfer out</source>
        <translation>Übertragen nach</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in Settings/Preferences first!</source>
        <translation>Sie müssen WalletConnect zuerst unter „Einstellungen/Voreinstellungen“ aktivieren!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Turn on WalletConnect to use this feature.</source>
        <translation>Aktivieren Sie WalletConnect, um diese Funktion zu nutzen.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Wallet-Passwort</translation>
    </message>
    <message>
        <source>Changing Wallet Password for %1
%2</source>
        <translation>Wallet-Passwort wird geändert für %1
%2</translation>
    </message>
    <message>
        <source>Transaction list</source>
        <translation>Transaktionsliste</translation>
    </message>
    <message>
        <source>Show wallet</source>
        <translation>Wallet anzeigen</translation>
    </message>
    <message>
        <source>Hide wallet</source>
        <translation>Wallet ausblenden</translation>
    </message>
    <message>
        <source>The wallet&apos;s visibility could not be changed.</source>
        <translation>Die Sichtbarkeit der Wallet konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to hide this wallet?</source>
        <translation>Möchten Sie diese Wallet wirklich ausblenden?</translation>
    </message>
    <message>
        <source>Secure now</source>
        <translation>Jetzt absichern</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Wallet umbenennen</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>Nachricht signieren</translation>
    </message>
    <message>
        <source>Your firmware is too old and should be updated immediately!</source>
        <translation>Ihre Firmware ist zu alt und sollte sofort aktualisiert werden!</translation>
    </message>
    <message>
        <source>To sign message with this wallet you will need to enter its password.</source>
        <translation>Um eine Nachricht mit dieser Wallet zu signieren, müssen Sie ihr Passwort eingeben.</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to sign the data.</source>
        <translation>Bitte geben Sie die Wallet-PIN auf Ihrer Kettara ein, um die Daten zu signieren.</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Privaten Schlüssel offenlegen</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Wallet prüfen</translation>
    </message>
    <message>
        <source>Wallet password: </source>
        <translation>Wallet-Passwort: </translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Geben Sie das Passwort ein, um zu prüfen, ob Wallet-Passwort und PIN korrekt sind.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: %1&lt;br&gt;</source>
        <translation>Wallet-Adresse: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet name: %2</source>
        <translation>Wallet-Name: %2</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Bitte geben Sie die Wallet-PIN auf Ihrer Kettara ein, um Passwort und PIN der Wallet zu prüfen.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ERFOLG</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>Sowohl Wallet-PIN als auch Wallet-Passwort sind korrekt.</translation>
    </message>
    <message>
        <source>Detect tokens</source>
        <translation>Token erkennen</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Eigene Token-Definitionen</translation>
    </message>
    <message>
        <source>No new custom token definitions were found for this wallet.</source>
        <translation>Für diese Wallet wurden keine neuen eigenen Token-Definitionen gefunden.</translation>
    </message>
    <message>
        <source>Erase wallet</source>
        <translation>Wallet löschen</translation>
    </message>
    <message>
        <source> THERE IS NO WAY TO UNDO THIS OPERATION UNLESS YOU HAVE A BACKUP!</source>
        <translation> DIESER VORGANG KANN OHNE BACKUP NICHT RÜCKGÄNGIG GEMACHT WERDEN!</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO DELETE THIS WALLET?</source>
        <translation>MÖCHTEN SIE DIESE WALLET WIRKLICH LÖSCHEN?</translation>
    </message>
    <message>
        <source>To erase this wallet you will need to enter its password</source>
        <translation>Um diese Wallet zu löschen, müssen Sie ihr Passwort eingeben</translation>
    </message>
    <message>
        <source>ERASE WALLET</source>
        <translation>WALLET LÖSCHEN</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to erase the wallet.</source>
        <translation>Bitte geben Sie die Wallet-PIN auf Ihrer Kettara ein, um die Wallet zu löschen.</translation>
    </message>
    <message>
        <source>DELETING THIS WALLET WILL ALSO MEAN YOU WILL LOSE ACCESS TO ANY %1 TOKENS THAT ARE TIED TO THE FOLLOWING WALLET:</source>
        <translation>WENN SIE DIESE WALLET LÖSCHEN, VERLIEREN SIE AUCH DEN ZUGRIFF AUF ALLE %1-TOKEN, DIE AN FOLGENDE WALLET GEBUNDEN SIND:</translation>
    </message>
</context>
<context>
    <name>WalletsListView</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>ADRESSE KOPIEREN</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>KOPIERT!</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFTs</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>SENDEN</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>Sie haben nicht genug Guthaben in dieser Wallet, um diese Aktion auszuführen</translation>
    </message>
    <message>
        <source>No fiat exchange is available for this currency and you do not have enough to exchange it.</source>
        <translation>Für diese Währung ist kein Fiat-Tausch verfügbar, und Sie haben nicht genug, um sie zu tauschen.</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>HANDELN</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Privaten Schlüssel offenlegen</translation>
    </message>
</context>
<context>
    <name>Watermark</name>
    <message>
        <source>VIEW ONLY MODE</source>
        <translation>NUR-ANSICHT-MODUS</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>The place is not a file on this computer</source>
        <translation>Der Speicherort ist keine Datei auf diesem Computer</translation>
    </message>
    <message>
        <source>No space left on the device</source>
        <translation>Kein Speicherplatz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>Der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>The file is too large for the device</source>
        <translation>Die Datei ist zu groß für den Datenträger</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The file belongs to another user</source>
        <translation>Die Datei gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>The links to the file lead round in a circle or are too many</source>
        <translation>Die Verknüpfungen zur Datei führen im Kreis oder sind zu viele</translation>
    </message>
</context>
<context>
    <name>walletRules</name>
    <message>
        <source>Fetching exchange data, please wait...</source>
        <translation>Tauschdaten werden abgerufen, bitte warten …</translation>
    </message>
    <message>
        <source>No pairs are available for %1</source>
        <translation>Für %1 sind keine Paare verfügbar</translation>
    </message>
    <message>
        <source>Stake redelegated to pool with ID %1</source>
        <translation>Stake an Pool mit der ID %1 umdelegiert</translation>
    </message>
    <message>
        <source>Stake delegated to pool with ID %1</source>
        <translation>Stake an Pool mit der ID %1 delegiert</translation>
    </message>
    <message>
        <source>To be able to spend rewards you must perform a Staking-&gt;Governance action!</source>
        <translation>Um Belohnungen ausgeben zu können, müssen Sie eine Aktion unter Staking-&gt;Governance ausführen!</translation>
    </message>
    <message>
        <source>Delegated to DRep ID %1</source>
        <translation>An DRep-ID %1 delegiert</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address.</source>
        <translation>In Inputs vom Typ Byron liegen %1 ADA – dieser Betrag zählt nicht für Delegationsbelohnungen. Sie können dies korrigieren, indem Sie das gesamte Guthaben an eine Adresse vom Typ Shelley senden.</translation>
    </message>
    <message>
        <source>Staking rewards amount: </source>
        <translation>Betrag der Staking-Belohnungen: </translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>Sie versuchen, die Adresse der Kettara-Bounty-Wallet zu kopieren. Sie sollten KEIN Guthaben an diese Adresse senden!</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %2 to the wallet:</source>
        <translation>Die übergeordnete Wallet vom Typ %1 enthält nicht genug Guthaben, um diesen Token zu senden. Bitte senden Sie etwas %2 an die Wallet:</translation>
    </message>
    <message>
        <source>For more information please consult </source>
        <translation>Weitere Informationen finden Sie in </translation>
    </message>
    <message>
        <source>this article</source>
        <translation>diesem Artikel</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>Die übergeordnete Wallet vom Typ %1 enthält nicht genug Guthaben, um diesen Token zu senden. Bitte senden Sie etwas %1 an die Wallet:</translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>Weitere Informationen finden Sie in %1</translation>
    </message>
</context>
</TS>
