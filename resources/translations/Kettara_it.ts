<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AddressList</name>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Kettara</source>
        <translation>Conferma il nuovo nome del wallet sul tuo Kettara</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Nessuno stake pool disponibile! Riprova più tardi.</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>%2 is a token on %1 network. You will create a wallet on the %1 network, which is usable for %3 and all %1 tokens.&lt;br&gt;</source>
        <translation>%2 è un token sulla rete %1. Creerai un wallet sulla rete %1, utilizzabile per %3 e per tutti i token %1.&lt;br&gt;</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Wallet info successfully changed.</source>
        <translation>Informazioni del wallet modificate.</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Cancellazione non riuscita</translation>
    </message>
    <message>
        <source>Wallet erased</source>
        <translation>Wallet cancellato</translation>
    </message>
    <message>
        <source>The wallet was successfully erased</source>
        <translation>Il wallet è stato cancellato</translation>
    </message>
    <message>
        <source>Reveal failed</source>
        <translation>Rivelazione non riuscita</translation>
    </message>
    <message>
        <source>Cannot reveal private key, please read the support article </source>
        <translation>Impossibile rivelare la chiave privata, leggi l&apos;articolo di supporto </translation>
    </message>
    <message>
        <source>here</source>
        <translation>qui</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> per maggiori informazioni.</translation>
    </message>
    <message>
        <source>Reveal success</source>
        <translation>Rivelazione riuscita</translation>
    </message>
    <message>
        <source>The wallet private key was revealed successfully. The wallet is now marked as unsecure.</source>
        <translation>La chiave privata del wallet è stata rivelata. Il wallet è ora contrassegnato come non sicuro.</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Manage all %1 NFTs</source>
        <translation>Gestisci tutti gli NFT %1</translation>
    </message>
    <message>
        <source>Stake pools</source>
        <translation>Stake pool</translation>
    </message>
    <message>
        <source>DReps</source>
        <translation>DRep</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Aggiungi nuovo wallet</translation>
    </message>
    <message>
        <source>Manage wallets</source>
        <translation>Gestisci wallet</translation>
    </message>
</context>
<context>
    <name>AddressListStatistic</name>
    <message>
        <source>USED / TOTAL</source>
        <translation>USATI / TOTALE</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>Il tema selezionato &apos;%1&apos; non è stato trovato. Ripristino del tema predefinito.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3</source>
        <translation>Il tema &apos;%1&apos; contiene un errore di tipo %2 nella proprietà %3</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>ERRORE DEL TEMA</translation>
    </message>
    <message>
        <source>%1. Reverting theme.</source>
        <translation>%1. Ripristino del tema.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Banners will be hidden until we have something new to show you. You can always re-enable banners in Settings-&gt;Preferences.</source>
        <translation>I banner saranno nascosti finché non avremo qualcosa di nuovo da mostrarti. Puoi sempre riattivarli in Impostazioni-&gt;Preferenze.</translation>
    </message>
    <message>
        <source>Temporary hide banners. You can re-enable them manually in preferences.</source>
        <translation>Nascondi temporaneamente i banner. Puoi riattivarli manualmente nelle preferenze.</translation>
    </message>
</context>
<context>
    <name>BigAddressList</name>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Nome del wallet</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Amount fiat</source>
        <translation>Importo fiat</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Wallets</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo di wallet selezionato</translation>
    </message>
    <message>
        <source>Type here to search wallets...</source>
        <translation>Digita qui per cercare i wallet...</translation>
    </message>
</context>
<context>
    <name>BigNFTlist</name>
    <message>
        <source>Name </source>
        <translation>Nome </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Rete </translation>
    </message>
    <message>
        <source>NFT Collection</source>
        <translation>Collezione NFT</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo di wallet selezionato</translation>
    </message>
    <message>
        <source>Selected wallet</source>
        <translation>Wallet selezionato</translation>
    </message>
    <message>
        <source>NFTs found</source>
        <translation>NFT trovati</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Group collection</source>
        <translation>Raggruppa collezione</translation>
    </message>
    <message>
        <source>Type here to search NFTs...</source>
        <translation>Digita qui per cercare gli NFT...</translation>
    </message>
    <message>
        <source>NFT preview</source>
        <translation>Anteprima NFT</translation>
    </message>
    <message>
        <source>Hover over NFT to see a preview here (if available).</source>
        <translation>Passa il mouse su un NFT per vederne qui l&apos;anteprima (se disponibile).</translation>
    </message>
</context>
<context>
    <name>BigStakePoolList</name>
    <message>
        <source>Stake Pools</source>
        <translation>Stake pool</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo di wallet selezionato</translation>
    </message>
    <message>
        <source>Type here to search stake pools...</source>
        <translation>Digita qui per cercare gli stake pool...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>Ritirato</translation>
    </message>
    <message>
        <source>Retiring</source>
        <translation>In ritiro</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Show empty pools</source>
        <translation>Mostra pool vuoti</translation>
    </message>
    <message>
        <source>Show saturated pools</source>
        <translation>Mostra pool saturi</translation>
    </message>
    <message>
        <source>ID/HASH</source>
        <translation>ID/HASH</translation>
    </message>
    <message>
        <source>NAME/DESC.</source>
        <translation>NOME/DESCR.</translation>
    </message>
    <message>
        <source>FIXED COST</source>
        <translation>COSTO FISSO</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARGINE</translation>
    </message>
    <message>
        <source>SATURATION</source>
        <translation>SATURAZIONE</translation>
    </message>
</context>
<context>
    <name>BigTransactionsList</name>
    <message>
        <source>NFT ID: </source>
        <translation>ID NFT: </translation>
    </message>
    <message>
        <source>EXCHANGE IN PROGRESS</source>
        <translation>SCAMBIO IN CORSO</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>SCAMBIATI %1 IN %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>SCAMBIO RIMBORSATO</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>CLICCA QUI - VERIFICA DELL&apos;EXCHANGE RICHIESTA</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>TOKEN INVIATO</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>TOKEN RICEVUTO</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>INVIATO</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>RICEVUTO</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CREA ACCOUNT</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRA</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>ANNULLA REGISTRAZIONE</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGA</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>AZIONE DRep</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>APPROVA</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRASFERIMENTO IN USCITA</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>NFT INVIATO</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>NFT RICEVUTO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>SCONOSCIUTO</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>SCAMBIO</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>There was an error writing to </source>
        <translation>Si è verificato un errore durante la scrittura su </translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>Questa transazione è trattenuta dall&apos;exchange, che ti chiede di inviare dati personali per verificare la tua identità.</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Invia un&apos;email con le seguenti informazioni:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID transazione&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;A&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>e verrai contattato dal personale dell&apos;exchange.</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>KYC richiesto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transazioni</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo di wallet selezionato</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>Non è possibile mostrare transazioni per questo tipo di wallet, ma invio, ricezione e saldi restano disponibili. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Clicca qui per saperne di più.</translation>
    </message>
    <message>
        <source>Type here to search transactions...</source>
        <translation>Digita qui per cercare le transazioni...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completate</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>In sospeso</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rifiutate</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Spam</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Tipi</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Inviate</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ricevute</translation>
    </message>
    <message>
        <source>Network action</source>
        <translation>Azione di rete</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>Definizione del token personalizzato mancante</translation>
    </message>
    <message>
        <source>Select a file to export to</source>
        <translation>Seleziona un file in cui esportare</translation>
    </message>
    <message>
        <source>Comma separated values files (*.csv)</source>
        <translation>File con valori separati da virgola (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Export of transaction data was cancelled.</source>
        <translation>L&apos;esportazione dei dati delle transazioni è stata annullata.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>IMPORTO</translation>
    </message>
    <message>
        <source>FEE</source>
        <translation>COMMISSIONE</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DA</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>A</translation>
    </message>
    <message>
        <source>TX HASH</source>
        <translation>HASH TX</translation>
    </message>
    <message>
        <source>DATE &amp; TIME</source>
        <translation>DATA E ORA</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Elenco delle transazioni fornito da %1</translation>
    </message>
    <message>
        <source>REPLACED</source>
        <translation>SOSTITUITA</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NON PAGATA</translation>
    </message>
    <message>
        <source>Transaction data was exported successfully.</source>
        <translation>Dati delle transazioni esportati.</translation>
    </message>
    <message>
        <source>SENT?</source>
        <translation>INVIATA?</translation>
    </message>
    <message>
        <source>NOT KNOWN</source>
        <translation>SCONOSCIUTO</translation>
    </message>
    <message>
        <source>NOT SENT</source>
        <translation>NON INVIATA</translation>
    </message>
</context>
<context>
    <name>CameraSelector</name>
    <message>
        <source>Select camera</source>
        <translation>Seleziona fotocamera</translation>
    </message>
</context>
<context>
    <name>CurrencyAmount</name>
    <message>
        <source>Error(s):</source>
        <translation>Errori:</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Errore del certificato</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Limite di richieste API raggiunto</translation>
    </message>
    <message>
        <source>Incomplete data</source>
        <translation>Dati incompleti</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Rete %1</translation>
    </message>
    <message>
        <source>Network issues</source>
        <translation>Problemi di rete</translation>
    </message>
    <message>
        <source>Click to edit %1 network settings!</source>
        <translation>Clicca per modificare le impostazioni della rete %1!</translation>
    </message>
    <message>
        <source>Connection issues, data is %1 %2</source>
        <translation>Problemi di connessione, i dati sono %1 %2</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>limitati</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>non disponibili</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Partial amount, not all wallet data is currently available.</source>
        <translation>Importo parziale, non tutti i dati del wallet sono attualmente disponibili.</translation>
    </message>
    <message>
        <source>Server not reached</source>
        <translation>Server non raggiungibile</translation>
    </message>
</context>
<context>
    <name>DReps</name>
    <message>
        <source>Delegated Representatives (DReps)</source>
        <translation>Rappresentanti delegati (DRep)</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo di wallet selezionato</translation>
    </message>
    <message>
        <source>Type here to search ID or name...</source>
        <translation>Digita qui per cercare ID o nome...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>ID/Name</source>
        <translation>ID/Nome</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potere</translation>
    </message>
</context>
<context>
    <name>DeviceData</name>
    <message>
        <source>The file is larger than %1 MB: it is not a settings file.</source>
        <translation>Il file è più grande di %1 MB: non è un file di impostazioni.</translation>
    </message>
    <message>
        <source>The file holds a text longer than %1 KB: it is not a settings file.</source>
        <translation>Il file contiene un testo più lungo di %1 KB: non è un file di impostazioni.</translation>
    </message>
    <message>
        <source>This file is not a settings file.</source>
        <translation>Questo file non è un file di impostazioni.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>Transaction Aborted</source>
        <translation>Transazione interrotta</translation>
    </message>
    <message>
        <source>No transaction will be possible because all funds are currently busy or not available.</source>
        <translation>Nessuna transazione sarà possibile perché tutti i fondi sono attualmente impegnati o non disponibili.</translation>
    </message>
    <message>
        <source>Cannot deposit %1 %2! Your balance is too low!</source>
        <translation>Impossibile depositare %1 %2! Il tuo saldo è troppo basso!</translation>
    </message>
    <message>
        <source>The minimum amount is %1 %2</source>
        <translation>L&apos;importo minimo è %1 %2</translation>
    </message>
    <message>
        <source>The maximum amount is %1 %2</source>
        <translation>L&apos;importo massimo è %1 %2</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Questo importo è troppo alto per questa coppia di scambio.</translation>
    </message>
    <message>
        <source>Insufficient fee funds in parent wallet</source>
        <translation>Fondi per la commissione insufficienti nel wallet principale</translation>
    </message>
    <message>
        <source>Cannot send %1 %2, the minimum amount is %3 %2.</source>
        <translation>Impossibile inviare %1 %2, l&apos;importo minimo è %3 %2.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>Fondi insufficienti per questa transazione.</translation>
    </message>
    <message>
        <source>You currently only have %1 %2 available to send from this wallet.</source>
        <translation>Al momento hai solo %1 %2 disponibili da inviare da questo wallet.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount.</source>
        <translation>Fondi insufficienti per l&apos;importo.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.

Lower the amount or put additional funds in this wallet.</source>
        <translation>Fondi insufficienti per questa transazione a causa delle commissioni di accelerazione più alte.

Riduci l&apos;importo o aggiungi altri fondi a questo wallet.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount. %1 wallets need to reserve %2 %1.</source>
        <translation>Fondi insufficienti per l&apos;importo. I wallet %1 devono riservare %2 %1.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.</source>
        <translation>Fondi insufficienti per questa transazione a causa delle commissioni di accelerazione più alte.</translation>
    </message>
    <message>
        <source>Total amount (including current fees) in this wallet is too low for transaction.</source>
        <translation>L&apos;importo totale (commissioni attuali incluse) in questo wallet è troppo basso per la transazione.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TUTTO</translation>
    </message>
    <message>
        <source>CONVERT ALL</source>
        <translation>CONVERTI TUTTO</translation>
    </message>
    <message>
        <source>APPROVE ALL</source>
        <translation>APPROVA TUTTO</translation>
    </message>
    <message>
        <source>TRANSFER ALL (APPROVED)</source>
        <translation>TRASFERISCI TUTTO (APPROVATO)</translation>
    </message>
    <message>
        <source>TRANSFER ALL</source>
        <translation>TRASFERISCI TUTTO</translation>
    </message>
    <message>
        <source>SEND ALL</source>
        <translation>INVIA TUTTO</translation>
    </message>
    <message>
        <source>Gas limit must not be empty, enter 21000 or more!</source>
        <translation>Il gas limit non può essere vuoto, inserisci 21000 o più!</translation>
    </message>
    <message>
        <source>Gas limit is too low!</source>
        <translation>Il gas limit è troppo basso!</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Error creating View only device. Error code: %1</source>
        <translation>Errore nella creazione del dispositivo in sola lettura. Codice di errore: %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>View only device successfully recreated.</source>
        <translation>Dispositivo in sola lettura ricreato.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Kettara removed support for %1. You can still export your private keys to be used with other wallets. &lt;br&gt;&lt;br&gt;More details available </source>
        <translation>Kettara ha rimosso il supporto per %1. Puoi comunque esportare le tue chiavi private per usarle con altri wallet. &lt;br&gt;&lt;br&gt;Maggiori dettagli disponibili </translation>
    </message>
    <message>
        <source>here</source>
        <translation>qui</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Allerta</translation>
    </message>
    <message>
        <source>You are using an unsupported configuration and may encounter issues, please resolve this by updating your %1 to the latest version.</source>
        <translation>Stai usando una configurazione non supportata e potresti riscontrare problemi: risolvi aggiornando %1 all&apos;ultima versione.</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>il firmware</translation>
    </message>
    <message>
        <source>application</source>
        <translation>l&apos;applicazione</translation>
    </message>
    <message>
        <source>Unknown currency¸ (-1)</source>
        <translation>Valuta sconosciuta (-1)</translation>
    </message>
    <message>
        <source>our server status page</source>
        <translation>la pagina di stato dei nostri server</translation>
    </message>
    <message>
        <source>You cancelled the action.</source>
        <translation>Hai annullato l&apos;azione.</translation>
    </message>
    <message>
        <source>The server could not be reached. Please check your network connection or %1.</source>
        <translation>Impossibile raggiungere il server. Controlla la connessione di rete o %1.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final CPU limit and has been rejected. Please adjust it.</source>
        <translation>La transazione inviata supererebbe il tuo limite finale di CPU ed è stata rifiutata. Modificala.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final RAM limit and has been rejected. Please adjust it.</source>
        <translation>La transazione inviata supererebbe il tuo limite finale di RAM ed è stata rifiutata. Modificala.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final Network limit and has been rejected. Please adjust it.</source>
        <translation>La transazione inviata supererebbe il tuo limite finale di rete ed è stata rifiutata. Modificala.</translation>
    </message>
    <message>
        <source>The EOS node is overloaded, please try this transaction again later.</source>
        <translation>Il nodo EOS è sovraccarico, riprova questa transazione più tardi.</translation>
    </message>
    <message>
        <source>Your Kettara was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt.</source>
        <translation>Il tuo Kettara è stato scollegato durante un&apos;operazione delicata: ripristinalo subito da un backup! Alcuni wallet potrebbero mancare o essere danneggiati.</translation>
    </message>
    <message>
        <source>Something went wrong while preparing the update. Please check your internet connection and try again or contact support if this persists</source>
        <translation>Si è verificato un problema durante la preparazione dell&apos;aggiornamento. Controlla la connessione a Internet e riprova, oppure contatta l&apos;assistenza se il problema persiste</translation>
    </message>
    <message>
        <source>The server took too long to respond with the update data. Please try again later.</source>
        <translation>Il server ha impiegato troppo tempo a inviare i dati dell&apos;aggiornamento. Riprova più tardi.</translation>
    </message>
    <message>
        <source>You cancelled the update download.</source>
        <translation>Hai annullato il download dell&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Something went wrong while downloading the update. Please try again later or contact support if this persists.</source>
        <translation>Si è verificato un problema durante il download dell&apos;aggiornamento. Riprova più tardi o contatta l&apos;assistenza se il problema persiste.</translation>
    </message>
    <message>
        <source>There was and error while restoring from the backup. Please check the SD card.</source>
        <translation>Si è verificato un errore durante il ripristino dal backup. Controlla la scheda SD.</translation>
    </message>
    <message>
        <source>Your device is behaving maliciously, please do not continue using it and follow the instructions on </source>
        <translation>Il tuo dispositivo si sta comportando in modo malevolo: non continuare a usarlo e segui le istruzioni su </translation>
    </message>
    <message>
        <source> this webpage</source>
        <translation> questa pagina web</translation>
    </message>
    <message>
        <source>The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete.</source>
        <translation>La transazione è stata rifiutata per doppia spesa. Dovrai attendere il completamento della transazione precedente.</translation>
    </message>
    <message>
        <source>Gas limit and/or Gas price is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>Gas limit e/o gas price troppo bassi: la transazione è stata rifiutata e i tuoi fondi sono intatti.</translation>
    </message>
    <message>
        <source>The transaction fee is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>La commissione della transazione è troppo bassa: la transazione è stata rifiutata e i tuoi fondi sono intatti.</translation>
    </message>
    <message>
        <source>The transaction was rejected for insufficient funds, your funds are untouched.</source>
        <translation>La transazione è stata rifiutata per fondi insufficienti, i tuoi fondi sono intatti.</translation>
    </message>
    <message>
        <source>You are sending more than is available.</source>
        <translation>Stai inviando più di quanto disponibile.</translation>
    </message>
    <message>
        <source>Destination tag is required.</source>
        <translation>Il destination tag è obbligatorio.</translation>
    </message>
    <message>
        <source>A wallet with that private key already exists!</source>
        <translation>Esiste già un wallet con questa chiave privata!</translation>
    </message>
    <message>
        <source>The SD card could not be found. Please check that the SD card is properly inserted.</source>
        <translation>Impossibile trovare la scheda SD. Controlla che sia inserita correttamente.</translation>
    </message>
    <message>
        <source>Error creating backup. Your SD card might be damaged or corrupted.</source>
        <translation>Errore nella creazione del backup. La scheda SD potrebbe essere danneggiata.</translation>
    </message>
    <message>
        <source>Error creating backup. Kettara cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32.</source>
        <translation>Errore nella creazione del backup. Kettara non può scrivere sulla scheda SD perché non è formattata correttamente: prova un&apos;altra scheda SD o formattala in FAT32.</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.</source>
        <translation>Questo importo è troppo alto per questa coppia di scambio: riprova con un importo inferiore o contatta l&apos;assistenza dell&apos;exchange.</translation>
    </message>
    <message>
        <source>The exchange could could not be reached, please try again later.</source>
        <translation>Impossibile raggiungere l&apos;exchange, riprova più tardi.</translation>
    </message>
    <message>
        <source>The wallet password or PIN was incorrect.</source>
        <translation>La password o il PIN del wallet non sono corretti.</translation>
    </message>
    <message>
        <source>The SD card was removed during the operation.</source>
        <translation>La scheda SD è stata rimossa durante l&apos;operazione.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because the original transaction has already successfully completed.</source>
        <translation>Impossibile creare la transazione di accelerazione perché la transazione originale è già stata completata.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because of missing data. Try again in a couple of minutes.</source>
        <translation>Impossibile creare la transazione di accelerazione per dati mancanti. Riprova tra qualche minuto.</translation>
    </message>
    <message>
        <source>This amount is too high for this transaction, please try again with a lower amount.</source>
        <translation>Questo importo è troppo alto per questa transazione, riprova con un importo inferiore.</translation>
    </message>
    <message>
        <source>Wrong parameters!</source>
        <translation>Parametri errati!</translation>
    </message>
    <message>
        <source>You cancelled the action on your device.</source>
        <translation>Hai annullato l&apos;azione sul dispositivo.</translation>
    </message>
    <message>
        <source>There was an error when copying your wallet (id: %1)</source>
        <translation>Si è verificato un errore durante la copia del wallet (id: %1)</translation>
    </message>
    <message>
        <source>You took too long to confirm the action on your device.</source>
        <translation>Hai impiegato troppo tempo a confermare l&apos;azione sul dispositivo.</translation>
    </message>
    <message>
        <source>Device didn&apos;t respond in time.</source>
        <translation>Il dispositivo non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>Wrong password or PIN. Please try again.</source>
        <translation>Password o PIN errati. Riprova.</translation>
    </message>
    <message>
        <source>Internal Error. Please contact support and tell them what you were doing and give them this information: %1 0x%2</source>
        <translation>Errore interno. Contatta l&apos;assistenza, descrivi cosa stavi facendo e fornisci queste informazioni: %1 0x%2</translation>
    </message>
    <message>
        <source>CRITICAL ALERT</source>
        <translation>ALLERTA CRITICA</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>I ACKNOWLEDGE</source>
        <translation>HO CAPITO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Segwit compatibile (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Bitcoin Cash New format</source>
        <translation>Bitcoin Cash nuovo formato</translation>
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
        <translation>Token Solana</translation>
    </message>
    <message>
        <source>Velas Legacy</source>
        <translation>Velas Legacy</translation>
    </message>
    <message>
        <source>Unknown Type(%1)</source>
        <translation>Tipo sconosciuto(%1)</translation>
    </message>
    <message>
        <source>Kettara is built with the following open-source software, fonts and pictures. Their notices and licences follow.</source>
        <translation>Kettara è realizzato con i seguenti software open source, font e immagini. Seguono le relative note e licenze.</translation>
    </message>
    <message>
        <source>Kettara End-User Licence Agreement</source>
        <translation>Contratto di licenza con l&apos;utente finale di Kettara</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>This agreement is between Halvern (&quot;we&quot;) and you, the user of the Kettara hardware wallet and of this program. It lets you use the program with your Kettara. The program never holds your private keys: they stay on your device, and every transaction is confirmed on the device itself. Keep your backups and PINs safe; nobody, including us, can recover them for you.</source>
        <translation>Il presente contratto è tra Halvern (&quot;noi&quot;) e te, utente dell&apos;hardware wallet Kettara e di questo programma. Ti consente di usare il programma con il tuo Kettara. Il programma non conserva mai le tue chiavi private: restano sul dispositivo e ogni transazione viene confermata sul dispositivo stesso. Conserva al sicuro i tuoi backup e PIN; nessuno, nemmeno noi, può recuperarli per te.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Contratto</translation>
    </message>
    <message>
        <source>By installing or using the program you accept this agreement. If you do not accept it, do not install or use the program.</source>
        <translation>Installando o usando il programma accetti il presente contratto. Se non lo accetti, non installare né usare il programma.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>We grant you a personal, non-exclusive, non-transferable licence to install and use the program on computers you own or control, for use with Kettara devices.</source>
        <translation>Ti concediamo una licenza personale, non esclusiva e non trasferibile per installare e usare il programma su computer di tua proprietà o sotto il tuo controllo, per l&apos;uso con dispositivi Kettara.</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>Restrizioni</translation>
    </message>
    <message>
        <source>You may not sell, rent or sublicense the program, remove its notices, or use it to break the law or to harm others. The open-source parts of the program remain under their own licences, which this agreement does not limit.</source>
        <translation>Non puoi vendere, noleggiare o concedere in sublicenza il programma, rimuoverne le note, né usarlo per violare la legge o danneggiare altri. Le parti open source del programma restano soggette alle proprie licenze, che il presente contratto non limita.</translation>
    </message>
    <message>
        <source>Privacy notices</source>
        <translation>Informative sulla privacy</translation>
    </message>
    <message>
        <source>To show balances, rates and history, the program asks our services and public block-chain services about the addresses of your wallets. It sends no private key, password or PIN. A debug log is sent to our support only when you choose to send it.</source>
        <translation>Per mostrare saldi, tassi e cronologia, il programma interroga i nostri servizi e i servizi blockchain pubblici sugli indirizzi dei tuoi wallet. Non invia chiavi private, password o PIN. Un log di debug viene inviato al nostro supporto solo se scegli di inviarlo.</translation>
    </message>
    <message>
        <source>Open-source notices</source>
        <translation>Note sul software open source</translation>
    </message>
    <message>
        <source>The program includes open-source software, fonts and pictures. Their notices and licences are listed under Licences in the settings.</source>
        <translation>Il programma include software open source, font e immagini. Le relative note e licenze sono elencate in Licenze nelle impostazioni.</translation>
    </message>
    <message>
        <source>Intellectual property notices</source>
        <translation>Note sulla proprietà intellettuale</translation>
    </message>
    <message>
        <source>The program, its name and its logos belong to Halvern or its licensors. Names of currencies and services belong to their owners.</source>
        <translation>Il programma, il suo nome e i suoi loghi appartengono a Halvern o ai suoi licenzianti. I nomi di valute e servizi appartengono ai rispettivi proprietari.</translation>
    </message>
    <message>
        <source>Disclaimers and limitations of liability</source>
        <translation>Esclusioni e limitazioni di responsabilità</translation>
    </message>
    <message>
        <source>The program is provided as it is, without warranties of any kind, as far as the law allows. Crypto-currency transactions cannot be undone; check every address and amount on your device before you confirm. As far as the law allows, we are not liable for lost funds, lost profits or indirect damages arising from the use of the program.</source>
        <translation>Il programma è fornito così com&apos;è, senza garanzie di alcun tipo, nei limiti consentiti dalla legge. Le transazioni in criptovaluta non possono essere annullate; verifica ogni indirizzo e importo sul dispositivo prima di confermare. Nei limiti consentiti dalla legge, non siamo responsabili per fondi persi, mancati profitti o danni indiretti derivanti dall&apos;uso del programma.</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>If a part of this agreement is found unenforceable, the rest remains in force. We may update this agreement with new versions of the program; the program shows the new text for your acceptance.</source>
        <translation>Se una parte del presente contratto risulta inapplicabile, il resto rimane in vigore. Potremmo aggiornare il contratto con nuove versioni del programma; il programma ti mostrerà il nuovo testo da accettare.</translation>
    </message>
    <message>
        <source>The gas price of this transaction is 0, so it was not given to your device to sign. Choose a gas price above 0 and try again.</source>
        <translation>Il gas price di questa transazione è 0, quindi non è stata affidata al tuo dispositivo per la firma. Scegli un gas price maggiore di 0 e riprova.</translation>
    </message>
    <message>
        <source>The fee of this transaction is 0, so it was not given to your device to sign. Choose a fee above 0 and try again.</source>
        <translation>La commissione di questa transazione è 0, quindi non è stata affidata al tuo dispositivo per la firma. Scegli una commissione maggiore di 0 e riprova.</translation>
    </message>
    <message>
        <source>The answer of your device could not be read, so nothing was sent. Please try again.</source>
        <translation>Impossibile leggere la risposta del dispositivo, quindi non è stato inviato nulla. Riprova.</translation>
    </message>
    <message>
        <source>The server could not be reached, so it is not known whether the signed transaction was sent. Look at the wallet&apos;s transactions before you send again, and check your network connection or %1.</source>
        <translation>Impossibile raggiungere il server, quindi non si sa se la transazione firmata sia stata inviata. Prima di inviare di nuovo guarda le transazioni del wallet e controlla la connessione di rete o %1.</translation>
    </message>
    <message>
        <source>The server answered with an error, so the signed transaction was not sent: nothing was paid or replaced. Please try again later, or check %1.</source>
        <translation>Il server ha risposto con un errore, quindi la transazione firmata non è stata inviata: nulla è stato pagato o sostituito. Riprova più tardi o controlla %1.</translation>
    </message>
    <message>
        <source>The server answered with an error. Please try again later, or check %1.</source>
        <translation>Il server ha risposto con un errore. Riprova più tardi o controlla %1.</translation>
    </message>
    <message>
        <source>The server could not be reached, so the signed transaction was not sent: nothing was paid or replaced. Please check your network connection or %1.</source>
        <translation>Impossibile raggiungere il server, quindi la transazione firmata non è stata inviata: nulla è stato pagato o sostituito. Controlla la connessione di rete o %1.</translation>
    </message>
    <message>
        <source>The network refused the transaction, so nothing was paid or replaced: %1</source>
        <translation>La rete ha rifiutato la transazione, quindi nulla è stato pagato o sostituito: %1</translation>
    </message>
</context>
<context>
    <name>Handlers</name>
    <message>
        <source>Wallet password</source>
        <translation>Password del wallet</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Inserisci la password per verificare che password e PIN del wallet siano corretti.</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Verifica wallet</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Inserisci il PIN del wallet sul tuo Kettara per verificare password e PIN del wallet.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Click here for more info about %1</source>
        <translation>Clicca qui per maggiori informazioni su %1</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Rete %1</translation>
    </message>
    <message>
        <source>Customized %1 network settings!</source>
        <translation>Impostazioni di rete %1 personalizzate!</translation>
    </message>
    <message>
        <source>Details not available.</source>
        <translation>Dettagli non disponibili.</translation>
    </message>
    <message>
        <source>24H range</source>
        <translation>Intervallo 24H</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Capitalizzazione</translation>
    </message>
    <message>
        <source>24 hour trading volume</source>
        <translation>Volume di scambi 24 ore</translation>
    </message>
    <message>
        <source>Fully diluted valuation</source>
        <translation>Valutazione completamente diluita</translation>
    </message>
    <message>
        <source>Circulating supply</source>
        <translation>Offerta circolante</translation>
    </message>
    <message>
        <source>Total supply</source>
        <translation>Offerta totale</translation>
    </message>
    <message>
        <source>%1 price chart (%2)</source>
        <translation>Grafico del prezzo di %1 (%2)</translation>
    </message>
    <message>
        <source>Last updated %2. Currency %1</source>
        <translation>Ultimo aggiornamento %2. Valuta %1</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24h</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Provided By %1</source>
        <translation>Fornito da %1</translation>
    </message>
</context>
<context>
    <name>Init</name>
    <message>
        <source>Tx ID: </source>
        <translation>ID Tx: </translation>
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
        <translation>Astieniti dal voto</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Voto di sfiducia</translation>
    </message>
    <message>
        <source>Vote for dRep
%1</source>
        <translation>Vota per il dRep
%1</translation>
    </message>
</context>
<context>
    <name>KtBackup</name>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>AZIONE RICHIESTA SUL DISPOSITIVO</translation>
    </message>
    <message>
        <source>Please follow the instructions on your device to continue the backup.</source>
        <translation>Segui le istruzioni sul dispositivo per continuare il backup.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Backup non riuscito</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>Il backup non è riuscito con l&apos;errore: %1</translation>
    </message>
    <message>
        <source>Update View only device?</source>
        <translation>Aggiornare il dispositivo in sola lettura?</translation>
    </message>
    <message>
        <source>View only device was detected. Do you want to update it to reflect current backup?</source>
        <translation>È stato rilevato un dispositivo in sola lettura. Vuoi aggiornarlo in base al backup attuale?</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Enter your new password for View only mode. This password will be used to unlock your device in View only mode.</source>
        <translation>Inserisci la nuova password per la modalità sola lettura. Questa password servirà a sbloccare il dispositivo in modalità sola lettura.</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>Nome del backup</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Scegli un nome per il backup</translation>
    </message>
    <message>
        <source>GENERATING BACKUP</source>
        <translation>CREAZIONE DEL BACKUP</translation>
    </message>
    <message>
        <source>Please wait ... </source>
        <translation>Attendi ... </translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Backup riuscito</translation>
    </message>
    <message>
        <source>Your backup completed successfully.</source>
        <translation>Il backup è stato completato.</translation>
    </message>
    <message>
        <source>Your backup completed successfully. Please remove the MicroSD card from the Kettara and store it someplace safe. Remember that the encryption on the MicroSD is only as strong as your password/PIN combination!</source>
        <translation>Il backup è stato completato. Rimuovi la scheda MicroSD dal Kettara e conservala in un luogo sicuro. Ricorda che la crittografia sulla MicroSD è solida quanto la tua combinazione di password/PIN!</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>Scheda SD</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to an &lt;b&gt;SD card&lt;/b&gt;. Before you backup, make sure your Kettara has an SD card inserted.</source>
        <translation>Esegue il backup dei dati CRITTOGRAFATI del wallet su una &lt;b&gt;scheda SD&lt;/b&gt;. Prima del backup, assicurati che nel Kettara sia inserita una scheda SD.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL&lt;/b&gt; mark your wallets as backed up.</source>
        <translation>Questo &lt;b&gt;CONTRASSEGNERÀ&lt;/b&gt; i tuoi wallet come sottoposti a backup.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to a series of &lt;b&gt;QR codes&lt;/b&gt;. Once printed these can be stored in a secure location.</source>
        <translation>Esegue il backup dei dati CRITTOGRAFATI del wallet in una serie di &lt;b&gt;codici QR&lt;/b&gt;. Una volta stampati, possono essere conservati in un luogo sicuro.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL NOT&lt;/b&gt; mark your wallets as backed up. </source>
        <translation>Questo &lt;b&gt;NON&lt;/b&gt; contrassegnerà i tuoi wallet come sottoposti a backup. </translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Scopri di più</translation>
    </message>
</context>
<context>
    <name>KtComboBoxSearch</name>
    <message>
        <source>Type here to search</source>
        <translation>Digita qui per cercare</translation>
    </message>
</context>
<context>
    <name>KtCurrencies</name>
    <message>
        <source>Unknown ID: 0x</source>
        <translation>ID sconosciuto: 0x</translation>
    </message>
</context>
<context>
    <name>KtCustomNetworksSettings</name>
    <message>
        <source>Editing %1</source>
        <translation>Modifica di %1</translation>
    </message>
    <message>
        <source>Chain ID shouldn&apos;t be empty!</source>
        <translation>Il Chain ID non può essere vuoto!</translation>
    </message>
    <message>
        <source>Chain ID is too large!</source>
        <translation>Il Chain ID è troppo grande!</translation>
    </message>
    <message>
        <source>Network name shouldn&apos;t be empty!</source>
        <translation>Il nome della rete non può essere vuoto!</translation>
    </message>
    <message>
        <source>RPC URL shouldn&apos;t be empty!</source>
        <translation>L&apos;URL RPC non può essere vuoto!</translation>
    </message>
    <message>
        <source>Symbol shouldn&apos;t be empty!</source>
        <translation>Il simbolo non può essere vuoto!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be empty!</source>
        <translation>Le cifre decimali non possono essere vuote!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be more than 77!</source>
        <translation>Le cifre decimali non possono essere più di 77!</translation>
    </message>
    <message>
        <source>Network with this chain ID already exists!</source>
        <translation>Esiste già una rete con questo Chain ID!</translation>
    </message>
    <message>
        <source>Invalid number of decimals.</source>
        <translation>Numero di decimali non valido.</translation>
    </message>
    <message>
        <source>RPC URL is invalid!</source>
        <translation>L&apos;URL RPC non è valido!</translation>
    </message>
    <message>
        <source>Chain ID is invalid! RPC returned ID %1.</source>
        <translation>Il Chain ID non è valido! L&apos;RPC ha restituito l&apos;ID %1.</translation>
    </message>
    <message>
        <source>API key is invalid!</source>
        <translation>La chiave API non è valida!</translation>
    </message>
    <message>
        <source>Warning: explorer URL is invalid! Only basic wallet info will be available.</source>
        <translation>Attenzione: l&apos;URL dell&apos;explorer non è valido! Saranno disponibili solo le informazioni di base del wallet.</translation>
    </message>
    <message>
        <source>Network successfully added.</source>
        <translation>Rete aggiunta.</translation>
    </message>
    <message>
        <source>Network successfully updated.</source>
        <translation>Rete aggiornata.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>An error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Si è verificato un errore, contatta l&apos;assistenza e fornisci queste informazioni: 0x%1</translation>
    </message>
    <message>
        <source>(modified)</source>
        <translation>(modificata)</translation>
    </message>
    <message>
        <source>(predefined)</source>
        <translation>(predefinita)</translation>
    </message>
    <message>
        <source>Network settings successfully reset.</source>
        <translation>Impostazioni di rete ripristinate.</translation>
    </message>
    <message>
        <source>Remove %1 Network</source>
        <translation>Rimuovi la rete %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this network? This will also remove all custom token definitions on this network.</source>
        <translation>Vuoi davvero rimuovere questa rete? Verranno rimosse anche tutte le definizioni dei token personalizzati su questa rete.</translation>
    </message>
    <message>
        <source>Network successfully removed.</source>
        <translation>Rete rimossa.</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Seleziona rete</translation>
    </message>
    <message>
        <source>Add new custom network</source>
        <translation>Aggiungi nuova rete personalizzata</translation>
    </message>
    <message>
        <source>Adding new custom network</source>
        <translation>Aggiunta di una nuova rete personalizzata</translation>
    </message>
    <message>
        <source>Chain ID (required):</source>
        <translation>Chain ID (obbligatorio):</translation>
    </message>
    <message>
        <source>Can&apos;t change value on predefined network</source>
        <translation>Impossibile modificare il valore su una rete predefinita</translation>
    </message>
    <message>
        <source>Please enter Chain ID here, only numbers, no white spaces!</source>
        <translation>Inserisci qui il Chain ID, solo numeri, senza spazi!</translation>
    </message>
    <message>
        <source>Search EVM networks</source>
        <translation>Cerca reti EVM</translation>
    </message>
    <message>
        <source>Enter Network name/Chain ID</source>
        <translation>Inserisci nome della rete/Chain ID</translation>
    </message>
    <message>
        <source>Include Testnets</source>
        <translation>Includi testnet</translation>
    </message>
    <message>
        <source>Test network</source>
        <translation>Rete di test</translation>
    </message>
    <message>
        <source>Deprecated network</source>
        <translation>Rete deprecata</translation>
    </message>
    <message>
        <source>Incubating network</source>
        <translation>Rete in incubazione</translation>
    </message>
    <message>
        <source>Network name (required):</source>
        <translation>Nome della rete (obbligatorio):</translation>
    </message>
    <message>
        <source>Please enter network name here</source>
        <translation>Inserisci qui il nome della rete</translation>
    </message>
    <message>
        <source>RPC URL (required):</source>
        <translation>URL RPC (obbligatorio):</translation>
    </message>
    <message>
        <source>Leave empty to use default RPC URL</source>
        <translation>Lascia vuoto per usare l&apos;URL RPC predefinito</translation>
    </message>
    <message>
        <source>Please enter RPC URL here</source>
        <translation>Inserisci qui l&apos;URL RPC</translation>
    </message>
    <message>
        <source>Select RPC URL</source>
        <translation>Seleziona URL RPC</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Tempo di risposta</translation>
    </message>
    <message>
        <source>RPC blockheight not up to date.</source>
        <translation>Altezza del blocco dell&apos;RPC non aggiornata.</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Irraggiungibile</translation>
    </message>
    <message>
        <source>Symbol (required):</source>
        <translation>Simbolo (obbligatorio):</translation>
    </message>
    <message>
        <source>Please enter symbol here</source>
        <translation>Inserisci qui il simbolo</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Cifre decimali:</translation>
    </message>
    <message>
        <source>Please enter decimal places here</source>
        <translation>Inserisci qui le cifre decimali</translation>
    </message>
    <message>
        <source>Explorer URL (optional):</source>
        <translation>URL dell&apos;explorer (facoltativo):</translation>
    </message>
    <message>
        <source>Leave empty to use default explorer URL</source>
        <translation>Lascia vuoto per usare l&apos;URL dell&apos;explorer predefinito</translation>
    </message>
    <message>
        <source>Please enter explorer URL here</source>
        <translation>Inserisci qui l&apos;URL dell&apos;explorer</translation>
    </message>
    <message>
        <source>API key (optional):</source>
        <translation>Chiave API (facoltativa):</translation>
    </message>
    <message>
        <source>Please enter %1API key here, if you have it</source>
        <translation>Inserisci qui la chiave %1API, se ce l&apos;hai</translation>
    </message>
    <message>
        <source>Update network</source>
        <translation>Aggiorna rete</translation>
    </message>
    <message>
        <source>Save network</source>
        <translation>Salva rete</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>KtCustomTokens</name>
    <message>
        <source>Symbol</source>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Indirizzo del contratto</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Indirizzo del token</translation>
    </message>
    <message>
        <source>No wallets detected</source>
        <translation>Nessun wallet rilevato</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Seleziona rete</translation>
    </message>
    <message>
        <source>Selected network</source>
        <translation>Rete selezionata</translation>
    </message>
    <message>
        <source>Select token type</source>
        <translation>Seleziona tipo di token</translation>
    </message>
    <message>
        <source>Selected token type</source>
        <translation>Tipo di token selezionato</translation>
    </message>
    <message>
        <source>Select token</source>
        <translation>Seleziona token</translation>
    </message>
    <message>
        <source>Selected token</source>
        <translation>Token selezionato</translation>
    </message>
    <message>
        <source>Add new custom %1 token</source>
        <translation>Aggiungi nuovo token %1 personalizzato</translation>
    </message>
    <message>
        <source>Please enter %1 here</source>
        <translation>Inserisci qui %1</translation>
    </message>
    <message>
        <source>Searching for symbol information...</source>
        <translation>Ricerca delle informazioni sul simbolo...</translation>
    </message>
    <message>
        <source>Searching for contract information...</source>
        <translation>Ricerca delle informazioni sul contratto...</translation>
    </message>
    <message>
        <source>The following information was auto-obtained from the blockchain:</source>
        <translation>Le seguenti informazioni sono state ottenute automaticamente dalla blockchain:</translation>
    </message>
    <message>
        <source>Some fields could not be auto-obtained, please enter that information manually.</source>
        <translation>Alcuni campi non sono stati ottenuti automaticamente, inserisci queste informazioni manualmente.</translation>
    </message>
    <message>
        <source>Could not fetch contract data, please enter information manually.</source>
        <translation>Impossibile recuperare i dati del contratto, inserisci le informazioni manualmente.</translation>
    </message>
    <message>
        <source>Unsupported token type.</source>
        <translation>Tipo di token non supportato.</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Cifre decimali:</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>Nome completo:</translation>
    </message>
    <message>
        <source>Short name / Ticker:</source>
        <translation>Nome breve / Ticker:</translation>
    </message>
    <message>
        <source>A token with that name already exists.</source>
        <translation>Esiste già un token con questo nome.</translation>
    </message>
    <message>
        <source>Invalid number of decimals.</source>
        <translation>Numero di decimali non valido.</translation>
    </message>
    <message>
        <source>A token with that Short Name/Ticker already exists.</source>
        <translation>Esiste già un token con questo nome breve/ticker.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>An unknown error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Si è verificato un errore sconosciuto, contatta l&apos;assistenza e fornisci queste informazioni: 0x%1</translation>
    </message>
    <message>
        <source>Adding new token</source>
        <translation>Aggiunta di un nuovo token</translation>
    </message>
    <message>
        <source>Editing: %1</source>
        <translation>Modifica: %1</translation>
    </message>
    <message>
        <source>That is not a valid %1 %2.</source>
        <translation>Non è un %1 %2 valido.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definizioni dei token personalizzati</translation>
    </message>
    <message>
        <source>No wallets of this type exist.</source>
        <translation>Non esistono wallet di questo tipo.</translation>
    </message>
    <message>
        <source>This token type is not supported.</source>
        <translation>Questo tipo di token non è supportato.</translation>
    </message>
    <message>
        <source>Token deprecated!</source>
        <translation>Token deprecato!</translation>
    </message>
    <message>
        <source>It seems this token is deprecated and no longer in use or it has moved to it&apos;s own blockchain!</source>
        <translation>Sembra che questo token sia deprecato e non più in uso, oppure che sia passato a una propria blockchain!</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Clicca qui</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> per maggiori informazioni.</translation>
    </message>
    <message>
        <source>Would you like to continue regardless?</source>
        <translation>Vuoi continuare comunque?</translation>
    </message>
    <message>
        <source>Please enter the number of decimal places</source>
        <translation>Inserisci il numero di cifre decimali</translation>
    </message>
    <message>
        <source>Invalid number of decimal places</source>
        <translation>Numero di cifre decimali non valido</translation>
    </message>
    <message>
        <source>Please enter the full name</source>
        <translation>Inserisci il nome completo</translation>
    </message>
    <message>
        <source>Please enter the short name</source>
        <translation>Inserisci il nome breve</translation>
    </message>
    <message>
        <source>Please first select token network</source>
        <translation>Seleziona prima la rete del token</translation>
    </message>
    <message>
        <source>Custom token created successfully.</source>
        <translation>Token personalizzato creato.</translation>
    </message>
    <message>
        <source>Custom token saved successfully.</source>
        <translation>Token personalizzato salvato.</translation>
    </message>
    <message>
        <source>internal error TZVR -1</source>
        <translation>errore interno TZVR -1</translation>
    </message>
    <message>
        <source>Already exists!</source>
        <translation>Esiste già!</translation>
    </message>
    <message>
        <source>A token with this contract address already exists named &apos;%1&apos;.

 Would you like to enable it instead?</source>
        <translation>Esiste già un token con questo indirizzo del contratto, chiamato &apos;%1&apos;.

 Vuoi invece attivarlo?</translation>
    </message>
    <message>
        <source>Token %1 was enabled</source>
        <translation>Il token %1 è stato attivato</translation>
    </message>
    <message>
        <source>A token with this contract address already exists!</source>
        <translation>Esiste già un token con questo indirizzo del contratto!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Token %1 was not enabled</source>
        <translation>Il token %1 non è stato attivato</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later.</source>
        <translation>Vuoi davvero rimuovere questo token? Il saldo del token non cambierà e potrai sempre aggiungerlo di nuovo in seguito.</translation>
    </message>
    <message>
        <source>Token successfully removed.</source>
        <translation>Token rimosso.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>Rilevamento automatico</translation>
    </message>
    <message>
        <source>Searching for new token definitions... please wait!</source>
        <translation>Ricerca di nuove definizioni di token... attendi!</translation>
    </message>
    <message>
        <source>No new custom token definitions were found.</source>
        <translation>Non sono state trovate nuove definizioni di token personalizzati.</translation>
    </message>
    <message>
        <source>Select network first</source>
        <translation>Seleziona prima la rete</translation>
    </message>
    <message>
        <source>Automatic detection not available on %1 network</source>
        <translation>Rilevamento automatico non disponibile sulla rete %1</translation>
    </message>
    <message>
        <source>Save Token</source>
        <translation>Salva token</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativo</translation>
    </message>
</context>
<context>
    <name>KtDataView</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>INVALID ACCOUNT NAME!</source>
        <translation>NOME ACCOUNT NON VALIDO!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Nessuno stake pool disponibile! Riprova più tardi.</translation>
    </message>
    <message>
        <source>The wallet is no longer on the device.</source>
        <translation>Il wallet non è più sul dispositivo.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Kettara</source>
        <translation>Conferma il nuovo nome del wallet sul tuo Kettara</translation>
    </message>
    <message>
        <source>Collection: %1</source>
        <translation>Collezione: %1</translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Nome della collezione: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID della collezione: </translation>
    </message>
    <message>
        <source>You haven&apos;t selected a delegate type for this KtListView or it doesn&apos;t exists!</source>
        <translation>Non hai selezionato un tipo di delegate per questo KtListView oppure non esiste!</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Rete %1</translation>
    </message>
</context>
<context>
    <name>KtEditMenu</name>
    <message>
        <source>Cut %1</source>
        <translation>Taglia %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copia %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>Incolla %1</translation>
    </message>
</context>
<context>
    <name>KtExportSettings</name>
    <message>
        <source>Please choose which settings do you wish to export:</source>
        <translation>Scegli quali impostazioni vuoi esportare:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Token personalizzati</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Reti personalizzate</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Valute mostrate/nascoste</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Dispositivo in sola lettura</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Select at leat one setting type to export</source>
        <translation>Seleziona almeno un tipo di impostazione da esportare</translation>
    </message>
    <message>
        <source>Generate QRs</source>
        <translation>Genera QR</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Error creating export data. (DD %1)</source>
        <translation>Errore nella creazione dei dati di esportazione. (DD %1)</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Scegli un file</translation>
    </message>
    <message>
        <source>Kettara Settings (*.kettaraSettings)</source>
        <translation>Impostazioni Kettara (*.kettaraSettings)</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Settings file has been saved.</source>
        <translation>Il file delle impostazioni è stato salvato.</translation>
    </message>
    <message>
        <source>Saving settings file has failed.</source>
        <translation>Salvataggio del file delle impostazioni non riuscito.</translation>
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
        <translation>Dollaro statunitense</translation>
    </message>
    <message>
        <source>Japanese yen</source>
        <translation>Yen giapponese</translation>
    </message>
    <message>
        <source>Chinese yuan</source>
        <translation>Yuan cinese</translation>
    </message>
    <message>
        <source>Russian ruble</source>
        <translation>Rublo russo</translation>
    </message>
    <message>
        <source>Swiss franc</source>
        <translation>Franco svizzero</translation>
    </message>
    <message>
        <source>Australian dollar</source>
        <translation>Dollaro australiano</translation>
    </message>
    <message>
        <source>Canadian dollar</source>
        <translation>Dollaro canadese</translation>
    </message>
    <message>
        <source>Indian rupee</source>
        <translation>Rupia indiana</translation>
    </message>
    <message>
        <source>Hong Kong dollar</source>
        <translation>Dollaro di Hong Kong</translation>
    </message>
    <message>
        <source>South Korean won</source>
        <translation>Won sudcoreano</translation>
    </message>
    <message>
        <source>South African rand</source>
        <translation>Rand sudafricano</translation>
    </message>
    <message>
        <source>Mexican peso</source>
        <translation>Peso messicano</translation>
    </message>
    <message>
        <source>Singapore dollar</source>
        <translation>Dollaro di Singapore</translation>
    </message>
    <message>
        <source>Turkish lira</source>
        <translation>Lira turca</translation>
    </message>
    <message>
        <source>Brazilian real</source>
        <translation>Real brasiliano</translation>
    </message>
    <message>
        <source>Pound sterling</source>
        <translation>Sterlina britannica</translation>
    </message>
    <message>
        <source>New Zealand dollar</source>
        <translation>Dollaro neozelandese</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>KtImportSettings</name>
    <message>
        <source>Your settings were imported successfully!</source>
        <translation>Le tue impostazioni sono state importate!</translation>
    </message>
    <message>
        <source>Importing data... please wait!</source>
        <translation>Importazione dei dati... attendi!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Inserisci la nuova password per il dispositivo in sola lettura. Questa password servirà a sbloccare il dispositivo in sola lettura.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Restores your exported settings from a file.</source>
        <translation>Ripristina le impostazioni esportate da un file.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your settings from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Ripristina le impostazioni da una serie di codici QR stampati. Ti servirà una fotocamera o le foto delle pagine.</translation>
    </message>
    <message>
        <source>The following settings can be imported:</source>
        <translation>È possibile importare le seguenti impostazioni:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Import file doesn&apos;t contain data of this setting type</source>
        <translation>Il file di importazione non contiene dati di questo tipo di impostazione</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Token personalizzati</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Reti personalizzate</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Valute mostrate/nascoste</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Dispositivo in sola lettura</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Collega una webcam al computer. Nota: potrebbe essere necessario riavviare l&apos;applicazione Kettara dopo aver collegato la webcam.</translation>
    </message>
    <message>
        <source>IMPORTED %1/%2</source>
        <translation>IMPORTATI %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Scansiona o importa almeno un&apos;immagine per vedere le parti mancanti.</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Devi scansionare tutte le parti. Questa manca ancora.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>No suitable data detected</source>
        <translation>Nessun dato adatto rilevato</translation>
    </message>
    <message>
        <source>Select at leat one setting type to import</source>
        <translation>Seleziona almeno un tipo di impostazione da importare</translation>
    </message>
    <message>
        <source>Load from image</source>
        <translation>Carica da immagine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Scegli un file</translation>
    </message>
    <message>
        <source>Kettara Settings (*.kettaraSettings)</source>
        <translation>Impostazioni Kettara (*.kettaraSettings)</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Scegli un file contenente codici QR</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>File immagine (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Error importing settings data. (File %1)</source>
        <translation>Errore durante l&apos;importazione dei dati delle impostazioni. (File %1)</translation>
    </message>
</context>
<context>
    <name>KtNativeEventFilter</name>
    <message>
        <source>Select folder to save the files in</source>
        <translation>Seleziona la cartella in cui salvare i file</translation>
    </message>
</context>
<context>
    <name>KtPopup</name>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Maggiori informazioni</translation>
    </message>
</context>
<context>
    <name>KtPreferences</name>
    <message>
        <source>Don&apos;t use</source>
        <translation>Non usare</translation>
    </message>
    <message>
        <source>Always use</source>
        <translation>Usa sempre</translation>
    </message>
    <message>
        <source>Use for current session</source>
        <translation>Usa per la sessione corrente</translation>
    </message>
    <message>
        <source>Wipe &amp; Don&apos;t use</source>
        <translation>Cancella e non usare</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Currently N/A</source>
        <translation>Al momento N/D</translation>
    </message>
    <message>
        <source>Update firmware first</source>
        <translation>Aggiorna prima il firmware</translation>
    </message>
    <message>
        <source>Set up in OS</source>
        <translation>Configura nel sistema</translation>
    </message>
    <message>
        <source>Legacy (P2PKH)</source>
        <translation>Legacy (P2PKH)</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Segwit compatibile (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Native Segwit Pubkey Hash (P2WPKH)</source>
        <translation>Native Segwit Pubkey Hash (P2WPKH)</translation>
    </message>
    <message>
        <source>Select theme</source>
        <translation>Seleziona tema</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>Valuta di confronto</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>AI Translated</source>
        <translation>Tradotto con IA</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>Usa biometria</translation>
    </message>
    <message>
        <source>By enabling biometric authentication (such as Touch ID, Face ID on macOS or Windows Hello on Windows), you consent to using your device’s built-in biometric security features to securely store and access your passwords.&lt;br&gt;</source>
        <translation>Attivando l&apos;autenticazione biometrica (come Touch ID, Face ID su macOS o Windows Hello su Windows), acconsenti all&apos;uso delle funzioni di sicurezza biometrica integrate nel dispositivo per conservare e accedere in sicurezza alle tue password.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your biometric data (fingerprint, facial recognition) is never shared with us and remains securely stored on your device.</source>
        <translation>I tuoi dati biometrici (impronta digitale, riconoscimento facciale) non vengono mai condivisi con noi e restano conservati in sicurezza sul tuo dispositivo.</translation>
    </message>
    <message>
        <source>This feature enhances security by allowing only you to access your stored credentials.</source>
        <translation>Questa funzione aumenta la sicurezza consentendo solo a te di accedere alle credenziali memorizzate.</translation>
    </message>
    <message>
        <source>You can disable biometric authentication at any time in your system settings or Kettara Desktop Application.</source>
        <translation>Puoi disattivare l&apos;autenticazione biometrica in qualsiasi momento nelle impostazioni di sistema o nell&apos;applicazione desktop Kettara.</translation>
    </message>
    <message>
        <source>By proceeding, you acknowledge and agree to use biometric authentication for password storage on this device.</source>
        <translation>Procedendo, riconosci e accetti di usare l&apos;autenticazione biometrica per la memorizzazione delle password su questo dispositivo.</translation>
    </message>
    <message>
        <source>Consent needed</source>
        <translation>Consenso necessario</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Acconsento</translation>
    </message>
    <message>
        <source>I don&apos;t consent</source>
        <translation>Non acconsento</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>This will erase all currently stored biometry protected passwords and disable biometry! &lt;br&gt;&lt;br&gt;Are you sure?</source>
        <translation>Verranno cancellate tutte le password protette da biometria attualmente memorizzate e la biometria sarà disattivata! &lt;br&gt;&lt;br&gt;Sei sicuro?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Advanced mode:</source>
        <translation>Modalità avanzata:</translation>
    </message>
    <message>
        <source>Bitcoin address type used</source>
        <translation>Tipo di indirizzo Bitcoin usato</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio:</source>
        <translation>Mostra nel portafoglio le valute senza fondi:</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets:</source>
        <translation>Includi nel saldo i wallet nascosti:</translation>
    </message>
    <message>
        <source>Automatic update check:</source>
        <translation>Controllo automatico degli aggiornamenti:</translation>
    </message>
    <message>
        <source>Enable WalletConnect:</source>
        <translation>Attiva WalletConnect:</translation>
    </message>
    <message>
        <source>Enable wallet name lookups:</source>
        <translation>Attiva la ricerca dei nomi dei wallet:</translation>
    </message>
    <message>
        <source>Show banners on main screen:</source>
        <translation>Mostra i banner nella schermata principale:</translation>
    </message>
    <message>
        <source>Text zoom factor:</source>
        <translation>Fattore di zoom del testo:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>Confirmations until accepted:</source>
        <translation>Conferme prima dell&apos;accettazione:</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Conferme: </translation>
    </message>
    <message>
        <source>Warn me if fee exceeds:</source>
        <translation>Avvisami se la commissione supera:</translation>
    </message>
    <message>
        <source>Amount: </source>
        <translation>Importo: </translation>
    </message>
    <message>
        <source>Inactivity auto log out after:</source>
        <translation>Disconnessione automatica per inattività dopo:</translation>
    </message>
    <message>
        <source>Minutes: </source>
        <translation>Minuti: </translation>
    </message>
    <message>
        <source>Log events on next application start:</source>
        <translation>Registra eventi al prossimo avvio dell&apos;applicazione:</translation>
    </message>
    <message>
        <source>Select log folder:</source>
        <translation>Seleziona la cartella dei log:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Open log folder:</source>
        <translation>Apri la cartella dei log:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Send log file to Kettara support:</source>
        <translation>Invia il file di log all&apos;assistenza Kettara:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>KtQuickFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file&apos;s name.</source>
        <translation>%1 è una cartella: inserisci il nome di un file.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 ends with a slash, so it names a folder: type a file&apos;s name.</source>
        <translation>%1 termina con una barra, quindi indica una cartella: inserisci il nome di un file.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 è un file, non una cartella.</translation>
    </message>
</context>
<context>
    <name>KtRemoveBackup</name>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? &lt;br&gt;&lt;br&gt;This operation can not be undone!</source>
        <translation>SEI ASSOLUTAMENTE SICURO DI VOLER CONTINUARE? &lt;br&gt;&lt;br&gt;Questa operazione non può essere annullata!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Confirm removing backup(s) on your Kettara.</source>
        <translation>Conferma la rimozione dei backup sul tuo Kettara.</translation>
    </message>
    <message>
        <source>Failed to delete the following backups:</source>
        <translation>Impossibile eliminare i seguenti backup:</translation>
    </message>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Backup senza nome)</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>All selected backups erased successfully.</source>
        <translation>Tutti i backup selezionati sono stati cancellati.</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>ANNULLATO</translation>
    </message>
    <message>
        <source>Action was cancelled on your device.</source>
        <translation>L&apos;azione è stata annullata sul dispositivo.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Failed to remove backup(s).</source>
        <translation>Impossibile rimuovere i backup.</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Scheda SD mancante</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>Non è stata rilevata alcuna scheda SD.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Lettura della MicroSD non riuscita!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>La lettura della scheda MicroSD non è riuscita: la scheda potrebbe essere danneggiata oppure inserita in modo errato.</translation>
    </message>
    <message>
        <source>Please choose which backups do you wish to erase:</source>
        <translation>Scegli quali backup vuoi cancellare:</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Nessun backup trovato.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Caricamento dei backup...</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Cancella selezione</translation>
    </message>
    <message numerus="yes">
        <source>Erase %2 of %1 backup(s)</source>
        <comment>number of backups listed</comment>
        <translation>
            <numerusform>Cancella %2 di %1 backup</numerusform>
            <numerusform>Cancella %2 di %1 backup</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KtReplaceQuestion</name>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>KtRestore</name>
    <message>
        <source>SD Card</source>
        <translation>Scheda SD</translation>
    </message>
    <message>
        <source>Restores your wallet data from an SD card. Before you restore, make sure your Kettara has an SD card inserted.</source>
        <translation>Ripristina i dati del wallet da una scheda SD. Prima del ripristino, assicurati che nel Kettara sia inserita una scheda SD.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING:&lt;/b&gt; All data on your Kettara will be erased!</source>
        <translation>&lt;b&gt;ATTENZIONE:&lt;/b&gt; tutti i dati sul tuo Kettara saranno cancellati!</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your wallet data from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Ripristina i dati del wallet da una serie di codici QR stampati. Ti servirà una fotocamera o le foto delle pagine.</translation>
    </message>
</context>
<context>
    <name>KtSearch</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Caps lock is on</source>
        <translation>Bloc Maiusc attivo</translation>
    </message>
</context>
<context>
    <name>KtSettings</name>
    <message>
        <source>The settings file could not be made</source>
        <translation>Impossibile creare il file delle impostazioni</translation>
    </message>
    <message>
        <source>The settings file is read-only</source>
        <translation>Il file delle impostazioni è di sola lettura</translation>
    </message>
    <message>
        <source>The device&apos;s identifier could not be read</source>
        <translation>Impossibile leggere l&apos;identificativo del dispositivo</translation>
    </message>
</context>
<context>
    <name>KtShowHideCurrency</name>
    <message>
        <source>Core Currencies</source>
        <translation>Valute principali</translation>
    </message>
    <message>
        <source>Core Ethereum Tokens</source>
        <translation>Token Ethereum principali</translation>
    </message>
    <message>
        <source>Ethereum Custom Tokens</source>
        <translation>Token personalizzati Ethereum</translation>
    </message>
    <message>
        <source>Ethereum Test Custom Tokens</source>
        <translation>Token personalizzati di test Ethereum</translation>
    </message>
    <message>
        <source>Polygon Custom Tokens</source>
        <translation>Token personalizzati Polygon</translation>
    </message>
    <message>
        <source>Polygon Test Custom Tokens</source>
        <translation>Token personalizzati di test Polygon</translation>
    </message>
    <message>
        <source>BNB Smart Chain Custom Tokens</source>
        <translation>Token personalizzati BNB Smart Chain</translation>
    </message>
    <message>
        <source>BNB Smart Chain Test Custom Tokens</source>
        <translation>Token personalizzati di test BNB Smart Chain</translation>
    </message>
    <message>
        <source>Huobi Custom Tokens</source>
        <translation>Token personalizzati Huobi</translation>
    </message>
    <message>
        <source>Huobi Test Custom Tokens</source>
        <translation>Token personalizzati di test Huobi</translation>
    </message>
    <message>
        <source>Fantom Custom Tokens</source>
        <translation>Token personalizzati Fantom</translation>
    </message>
    <message>
        <source>Fantom Test Custom Tokens</source>
        <translation>Token personalizzati di test Fantom</translation>
    </message>
    <message>
        <source>Cronos Custom Tokens</source>
        <translation>Token personalizzati Cronos</translation>
    </message>
    <message>
        <source>Cronos Test Custom Tokens</source>
        <translation>Token personalizzati di test Cronos</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Custom Tokens</source>
        <translation>Token personalizzati Avalanche C-Chain</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Test Custom Tokens</source>
        <translation>Token personalizzati di test Avalanche C-Chain</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Custom Tokens</source>
        <translation>Token personalizzati BNB Beacon Chain</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Test Custom Tokens</source>
        <translation>Token personalizzati di test BNB Beacon Chain</translation>
    </message>
    <message>
        <source>Cardano Custom Tokens</source>
        <translation>Token personalizzati Cardano</translation>
    </message>
    <message>
        <source>Cardano Test Custom Tokens</source>
        <translation>Token personalizzati di test Cardano</translation>
    </message>
    <message>
        <source>Solana Custom Tokens</source>
        <translation>Token personalizzati Solana</translation>
    </message>
    <message>
        <source>Solana Test Custom Tokens</source>
        <translation>Token personalizzati di test Solana</translation>
    </message>
    <message>
        <source>Velas Custom Tokens</source>
        <translation>Token personalizzati Velas</translation>
    </message>
    <message>
        <source>Velas Test Custom Tokens</source>
        <translation>Token personalizzati di test Velas</translation>
    </message>
    <message>
        <source>Velas Native Custom Tokens</source>
        <translation>Token personalizzati Velas Native</translation>
    </message>
    <message>
        <source>Velas Native Test Custom Tokens</source>
        <translation>Token personalizzati di test Velas Native</translation>
    </message>
    <message>
        <source>Tron Custom Tokens</source>
        <translation>Token personalizzati Tron</translation>
    </message>
    <message>
        <source>Tron Test Custom Tokens</source>
        <translation>Token personalizzati di test Tron</translation>
    </message>
    <message>
        <source>Custom Networks</source>
        <translation>Reti personalizzate</translation>
    </message>
    <message>
        <source>Custom Networks Tokens</source>
        <translation>Token delle reti personalizzate</translation>
    </message>
    <message>
        <source>Type here to search currencies...</source>
        <translation>Digita qui per cercare le valute...</translation>
    </message>
    <message>
        <source>You must disable %1 tokens first!</source>
        <translation>Devi prima disattivare i token %1!</translation>
    </message>
</context>
<context>
    <name>KtTransactions</name>
    <message>
        <source> - rate limit reached!</source>
        <translation> - limite di richieste raggiunto!</translation>
    </message>
</context>
<context>
    <name>KtUpdateFirmware</name>
    <message>
        <source>Current device firmware: %1</source>
        <translation>Firmware attuale del dispositivo: %1</translation>
    </message>
    <message>
        <source>Check for firmware update</source>
        <translation>Controlla aggiornamenti del firmware</translation>
    </message>
</context>
<context>
    <name>KtUpdateSoftware</name>
    <message>
        <source>Current application version: %1</source>
        <translation>Versione attuale dell&apos;applicazione: %1</translation>
    </message>
    <message>
        <source>Check for software update</source>
        <translation>Controlla aggiornamenti del software</translation>
    </message>
</context>
<context>
    <name>KtValue</name>
    <message>
        <source>Illegal multiplier</source>
        <translation>Moltiplicatore non valido</translation>
    </message>
</context>
<context>
    <name>KtValueFiat</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>KtViewOnly</name>
    <message>
        <source>Create, update or remove Kettara View only device.&lt;br&gt;&lt;br&gt;This option will allow you to see all your crypto currency wallets without connecting the actual Kettara device (with limited functionality - see below).&lt;br&gt;&lt;br&gt;This will only copy public wallet addresses. Private keys will remain safely on your Kettara device.</source>
        <translation>Crea, aggiorna o rimuovi il dispositivo Kettara in sola lettura.&lt;br&gt;&lt;br&gt;Questa opzione ti permette di vedere tutti i tuoi wallet di criptovalute senza collegare il dispositivo Kettara reale (con funzionalità limitate - vedi sotto).&lt;br&gt;&lt;br&gt;Verranno copiati solo gli indirizzi pubblici dei wallet. Le chiavi private resteranno al sicuro sul tuo dispositivo Kettara.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Scopri di più</translation>
    </message>
    <message>
        <source>View only mode features:</source>
        <translation>Funzioni della modalità sola lettura:</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portafoglio</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricevi</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acquista</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Scambia</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>I miei NFT</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Aggiungi wallet</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Update View only device</source>
        <translation>Aggiorna dispositivo in sola lettura</translation>
    </message>
    <message>
        <source>Create View only device</source>
        <translation>Crea dispositivo in sola lettura</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Inserisci la nuova password per il dispositivo in sola lettura. Questa password servirà a sbloccare il dispositivo in sola lettura.</translation>
    </message>
    <message>
        <source>Remove View only device</source>
        <translation>Rimuovi dispositivo in sola lettura</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Error removing View only device. Error code: %1</source>
        <translation>Errore nella rimozione del dispositivo in sola lettura. Codice di errore: %1</translation>
    </message>
    <message>
        <source>Device removed</source>
        <translation>Dispositivo rimosso</translation>
    </message>
    <message>
        <source>View only device was removed.</source>
        <translation>Il dispositivo in sola lettura è stato rimosso.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>You are sure you want to remove View only device?</source>
        <translation>Vuoi davvero rimuovere il dispositivo in sola lettura?</translation>
    </message>
</context>
<context>
    <name>KtWarningWindow</name>
    <message>
        <source>You must enable Advanced mode to use this feature.</source>
        <translation>Per usare questa funzione devi attivare la modalità avanzata.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Apri Preferenze</translation>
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
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Enter your global PIN on selected device</source>
        <translation>Inserisci il PIN globale sul dispositivo selezionato</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>There&apos;s another global password already stored. Do you want to replace it with currently entered password?</source>
        <translation>È già memorizzata un&apos;altra password globale. Vuoi sostituirla con la password appena inserita?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Incorrect password or PIN</source>
        <translation>Password o PIN errati</translation>
    </message>
    <message>
        <source>Either your global password or global PIN was incorrect, please try again</source>
        <translation>La password globale o il PIN globale non sono corretti, riprova</translation>
    </message>
    <message>
        <source>Choose device</source>
        <translation>Scegli dispositivo</translation>
    </message>
    <message>
        <source>Welcome to your Kettara</source>
        <translation>Benvenuto nel tuo Kettara</translation>
    </message>
    <message>
        <source>Biometry available</source>
        <translation>Biometria disponibile</translation>
    </message>
    <message>
        <source>Enter your global password</source>
        <translation>Inserisci la password globale</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Nessun dispositivo selezionato</translation>
    </message>
    <message>
        <source>No device key in this build: it cannot open a device</source>
        <translation>Nessuna chiave del dispositivo in questa build: non può aprire un dispositivo</translation>
    </message>
    <message>
        <source>No device detected</source>
        <translation>Nessun dispositivo rilevato</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Modalità sola lettura</translation>
    </message>
    <message>
        <source>Device %1 connected %2</source>
        <translation>Dispositivo %1 connesso %2</translation>
    </message>
    <message>
        <source>Initialize new device?</source>
        <translation>Inizializzare il nuovo dispositivo?</translation>
    </message>
    <message>
        <source>New device connected, would you like to initialize it now? &lt;br&gt;This will lock the current wallet</source>
        <translation>Nuovo dispositivo connesso, vuoi inizializzarlo ora? &lt;br&gt;Il wallet corrente verrà bloccato</translation>
    </message>
    <message>
        <source>Wallets Are For Pocket Money.</source>
        <translation>I portafogli sono per gli spiccioli.</translation>
    </message>
    <message>
        <source>Kettara Is For Safe Keeping.</source>
        <translation>Kettara è per custodire al sicuro.</translation>
    </message>
    <message>
        <source>Learn more about Kettara and the security we use to keep your tokens and coins safe.</source>
        <translation>Scopri di più su Kettara e sulla sicurezza che usiamo per proteggere i tuoi token e le tue monete.</translation>
    </message>
    <message>
        <source>Stay chill.</source>
        <translation>Stai tranquillo.</translation>
    </message>
    <message>
        <source>To the moon.</source>
        <translation>Verso la luna.</translation>
    </message>
    <message>
        <source>I&apos;m keeping your NFTs.</source>
        <translation>Custodisco i tuoi NFT.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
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
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1. They apply until the program ends; saving is tried again at the next change.</source>
        <translation>Impossibile salvare le impostazioni: %1. Restano valide fino alla chiusura del programma; il salvataggio verrà ritentato alla prossima modifica.</translation>
    </message>
    <message>
        <source>Printing to the file has failed.</source>
        <translation>La stampa su file non è riuscita.</translation>
    </message>
    <message>
        <source>The device has detected a corrupted wallet. This is a serious issue that will require you to restore from a backup. Please contact support.</source>
        <translation>Il dispositivo ha rilevato un wallet danneggiato. È un problema grave che richiede il ripristino da un backup. Contatta l&apos;assistenza.</translation>
    </message>
    <message>
        <source>There was an issue reading the wallets, please contact support with this message: %1</source>
        <translation>Si è verificato un problema nella lettura dei wallet, contatta l&apos;assistenza con questo messaggio: %1</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>ERRORE DEL TEMA</translation>
    </message>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>Il tema selezionato &apos;%1&apos; non è stato trovato. Ripristino del tema predefinito.</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3. Reverting to default theme</source>
        <translation>Il tema &apos;%1&apos; contiene un errore di tipo %2 nella proprietà %3. Ripristino del tema predefinito</translation>
    </message>
    <message>
        <source>Your settings could not be read, so the program started with its default settings. The old settings file is kept, unchanged, as %1</source>
        <translation>Non è stato possibile leggere le impostazioni, quindi il programma è stato avviato con le impostazioni predefinite. Il vecchio file delle impostazioni è conservato, invariato, come %1</translation>
    </message>
</context>
<context>
    <name>MobileInput</name>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
</context>
<context>
    <name>NFTItem</name>
    <message>
        <source>%1 network</source>
        <translation>Rete %1</translation>
    </message>
</context>
<context>
    <name>NeverShowAgainSwitch</name>
    <message>
        <source>Never show again</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>PopupAddMissingTokens</name>
    <message>
        <source>There was an error adding custom token definitions. No definitions were added.</source>
        <translation>Si è verificato un errore nell&apos;aggiunta delle definizioni dei token personalizzati. Nessuna definizione è stata aggiunta.</translation>
    </message>
    <message>
        <source>All selected custom token definitions were added.</source>
        <translation>Tutte le definizioni dei token personalizzati selezionate sono state aggiunte.</translation>
    </message>
    <message>
        <source>Added custom token definitions for </source>
        <translation>Definizioni dei token personalizzati aggiunte per </translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source> Other token definitions could not be added.</source>
        <translation> Non è stato possibile aggiungere altre definizioni di token.</translation>
    </message>
    <message>
        <source>Error while adding custom token definitions.</source>
        <translation>Errore durante l&apos;aggiunta delle definizioni dei token personalizzati.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definizioni dei token personalizzati</translation>
    </message>
    <message>
        <source>Auto detected tokens</source>
        <translation>Token rilevati automaticamente</translation>
    </message>
    <message>
        <source>The following supported custom token definitions were found:</source>
        <translation>Sono state trovate le seguenti definizioni di token personalizzati supportate:</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>Aggiungi selezionati</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PopupCopyToType</name>
    <message>
        <source>Select target network</source>
        <translation>Seleziona la rete di destinazione</translation>
    </message>
    <message>
        <source>New %1 wallet will be created with the same password, pin and private key.</source>
        <translation>Verrà creato un nuovo wallet %1 con la stessa password, PIN e chiave privata.</translation>
    </message>
    <message>
        <source>%2 (%1) wallet with this address already exists!</source>
        <translation>Esiste già un wallet %2 (%1) con questo indirizzo!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Confirm wallet copy on your Kettara!</source>
        <translation>Conferma la copia del wallet sul tuo Kettara!</translation>
    </message>
    <message>
        <source>Copy %1 wallet</source>
        <translation>Copia wallet %1</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>To network</source>
        <translation>Alla rete</translation>
    </message>
    <message>
        <source>Current wallet password:</source>
        <translation>Password attuale del wallet:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Wallet successfully copied.</source>
        <translation>Wallet copiato.</translation>
    </message>
</context>
<context>
    <name>PopupCurrencySelect</name>
    <message>
        <source>Select currency first to continue.</source>
        <translation>Seleziona prima una valuta per continuare.</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Seleziona valuta</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>RETE</translation>
    </message>
    <message>
        <source>You do not have any wallets at the moment.
Please create a wallet first.</source>
        <translation>Al momento non hai alcun wallet.
Crea prima un wallet.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>PopupDReps</name>
    <message>
        <source>Copied!</source>
        <translation>Copiato!</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <translation>Copia ID</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>Dettagli DRep</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potere</translation>
    </message>
    <message>
        <source>Objectives</source>
        <translation>Obiettivi</translation>
    </message>
    <message>
        <source>Motivations</source>
        <translation>Motivazioni</translation>
    </message>
    <message>
        <source>Qualifications</source>
        <translation>Qualifiche</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposito</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delega</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Modifica nome del wallet</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Indirizzo: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PopupExchangeSelect</name>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Exchange %1 to %2</source>
        <translation>Scambia %1 in %2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Trading</translation>
    </message>
    <message>
        <source>Loading trading data, please wait!</source>
        <translation>Caricamento dei dati di trading, attendi!</translation>
    </message>
    <message>
        <source>No trading options available!</source>
        <translation>Nessuna opzione di trading disponibile!</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange pairs, please try again later.</source>
        <translation>Si è verificato un errore nel recupero delle coppie di scambio, riprova più tardi.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acquista</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>Non ci sono offerte disponibili per l&apos;acquisto di %1.</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Scambia</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>Non hai abbastanza %1 in questo wallet per usarlo come origine.</translation>
    </message>
    <message>
        <source>Unavailable in View only mode.</source>
        <translation>Non disponibile in modalità sola lettura.</translation>
    </message>
    <message>
        <source>There are no exchange pairs available for %1.</source>
        <translation>Non ci sono coppie di scambio disponibili per %1.</translation>
    </message>
    <message>
        <source>Converting from:</source>
        <translation>Conversione da:</translation>
    </message>
    <message>
        <source>Buying with:</source>
        <translation>Acquisto con:</translation>
    </message>
    <message>
        <source>Converting to:</source>
        <translation>Conversione in:</translation>
    </message>
    <message>
        <source>Crypto currency to buy:</source>
        <translation>Criptovaluta da acquistare:</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>RETE</translation>
    </message>
    <message>
        <source>Available exchanges and rates for 1.0 %1:</source>
        <translation>Exchange e tassi disponibili per 1.0 %1:</translation>
    </message>
    <message>
        <source>Please select a target currency.</source>
        <translation>Seleziona una valuta di destinazione.</translation>
    </message>
    <message>
        <source>(%1 not available, showing calculated value)</source>
        <translation>(%1 non disponibile, viene mostrato il valore calcolato)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FISSO</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>VARIABILE</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Terms&amp;amp;Conditions&lt;/a&gt;&lt;br&gt;and I understand that Kettara is in no way liable.</source>
        <translation>Ho letto e compreso i &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Termini e condizioni&lt;/a&gt; di %1&lt;br&gt;e comprendo che Kettara non è in alcun modo responsabile.</translation>
    </message>
    <message>
        <source>You can not trade this currency at the moment!</source>
        <translation>Al momento non puoi scambiare questa valuta!</translation>
    </message>
    <message>
        <source>You must agree to the terms and understand that Kettara is in no way liable.</source>
        <translation>Devi accettare i termini e comprendere che Kettara non è in alcun modo responsabile.</translation>
    </message>
    <message>
        <source>Please select an exchange rate.</source>
        <translation>Seleziona un tasso di cambio.</translation>
    </message>
</context>
<context>
    <name>PopupExportSettings</name>
    <message>
        <source>Export settings</source>
        <translation>Esporta impostazioni</translation>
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
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>PopupExportWalletsMobile</name>
    <message>
        <source>Export all wallets</source>
        <translation>Esporta tutti i wallet</translation>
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
        <translation>Correggi saldo Byron</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to Shelley address of your wallet.</source>
        <translation>Ci sono %1 ADA in input di tipo Byron: questo importo non conta per le ricompense di delega. Puoi correggerlo inviando tutti i fondi all&apos;indirizzo Shelley del tuo wallet.</translation>
    </message>
    <message>
        <source>Do you want to fix this? </source>
        <translation>Vuoi correggerlo? </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Correggi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PopupFooter</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PopupImportChoice</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Raw import</source>
        <translation>Importazione diretta</translation>
    </message>
    <message>
        <source>Transfer import</source>
        <translation>Importazione con trasferimento</translation>
    </message>
    <message>
        <source>An unsecured wallet will leave you exposed to hackers, but is useful if you still need to do a few final transactions with an unsecure wallet without using other software.</source>
        <translation>Un wallet non protetto ti espone agli hacker, ma è utile se devi ancora effettuare alcune ultime transazioni con un wallet non sicuro senza usare altro software.</translation>
    </message>
    <message>
        <source>The best choice for most users. Transfer your funds from an existing wallet to a newly generated wallet private key that has never left your Kettara. </source>
        <translation>La scelta migliore per la maggior parte degli utenti. Trasferisci i fondi da un wallet esistente a una nuova chiave privata generata che non ha mai lasciato il tuo Kettara. </translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTA</translation>
    </message>
    <message>
        <source>TRANSFER</source>
        <translation>TRASFERISCI</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PopupNFT</name>
    <message>
        <source>NFT %1 details</source>
        <translation>Dettagli NFT %1</translation>
    </message>
    <message>
        <source>collection</source>
        <translation>collezione</translation>
    </message>
    <message>
        <source>token</source>
        <translation>token</translation>
    </message>
    <message>
        <source>Network: %1</source>
        <translation>Rete: %1</translation>
    </message>
    <message>
        <source>Wallet: </source>
        <translation>Wallet: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Nome del wallet: </translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Nome della collezione: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID della collezione: </translation>
    </message>
    <message>
        <source>No details available.</source>
        <translation>Nessun dettaglio disponibile.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Non disponibile in modalità sola lettura</translation>
    </message>
    <message>
        <source>No funds available for this transaction or wallet not loaded yet.</source>
        <translation>Nessun fondo disponibile per questa transazione o wallet non ancora caricato.</translation>
    </message>
    <message>
        <source>Details provided by</source>
        <translation>Dettagli forniti da</translation>
    </message>
</context>
<context>
    <name>PopupNewGlobalPin</name>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Le password non coincidono!</translation>
    </message>
    <message>
        <source>Changing global PIN</source>
        <translation>Modifica del PIN globale</translation>
    </message>
    <message>
        <source>Setting global PIN/Password</source>
        <translation>Impostazione di PIN/password globale</translation>
    </message>
    <message>
        <source>Please enter the old and new global Pins on your Kettara.</source>
        <translation>Inserisci il vecchio e il nuovo PIN globale sul tuo Kettara.</translation>
    </message>
    <message>
        <source>Please enter the global PIN on your Kettara.</source>
        <translation>Inserisci il PIN globale sul tuo Kettara.</translation>
    </message>
    <message>
        <source>Old global password:</source>
        <translation>Vecchia password globale:</translation>
    </message>
    <message>
        <source>New global password:</source>
        <translation>Nuova password globale:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Global password:</source>
        <translation>Password globale:</translation>
    </message>
    <message>
        <source>Confirm new global password:</source>
        <translation>Conferma nuova password globale:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Conferma password:</translation>
    </message>
    <message>
        <source>Confirm global password:</source>
        <translation>Conferma password globale:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Global PIN and password changed successfully.</source>
        <translation>PIN e password globali modificati.</translation>
    </message>
</context>
<context>
    <name>PopupNewPassword</name>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Le password non coincidono!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Please enter the old and new Wallet PINs on your Kettara.</source>
        <translation>Inserisci il vecchio e il nuovo PIN del wallet sul tuo Kettara.</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Password e PIN del wallet sono facoltativi ma fortemente consigliati per una maggiore sicurezza!</translation>
    </message>
    <message>
        <source>Old wallet password:</source>
        <translation>Vecchia password del wallet:</translation>
    </message>
    <message>
        <source>New wallet password:</source>
        <translation>Nuova password del wallet:</translation>
    </message>
    <message>
        <source>Confirm new wallet password:</source>
        <translation>Conferma nuova password del wallet:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Wallet password changed successfully for:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Password del wallet modificata per:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>PopupNewWallet</name>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Questa funzione non è disponibile in modalità sola lettura!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release. Please migrate your private keys to another wallet. &lt;br&gt;&lt;br&gt;More details available </source>
        <translation>Kettara sta abbandonando il supporto EOS e lo rimuoverà nella prossima versione. Trasferisci le tue chiavi private in un altro wallet. &lt;br&gt;&lt;br&gt;Maggiori dettagli disponibili </translation>
    </message>
    <message>
        <source>here</source>
        <translation>qui</translation>
    </message>
    <message>
        <source>Select currency first.</source>
        <translation>Seleziona prima una valuta.</translation>
    </message>
    <message>
        <source>Please enter a valid private key</source>
        <translation>Inserisci una chiave privata valida</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Devi prima attivare la modalità avanzata in &quot;Impostazioni/Impostazioni applicazione/Preferenze&quot;!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Le password non coincidono!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Enter a Wallet PIN on the device that will be used for this new wallet.</source>
        <translation>Inserisci sul dispositivo un PIN del wallet da usare per questo nuovo wallet.</translation>
    </message>
    <message>
        <source>Wallet created!</source>
        <translation>Wallet creato!</translation>
    </message>
    <message>
        <source>Keep your wallet password and PIN secure and memorable! Losing them means losing access to your assets permanently!</source>
        <translation>Conserva password e PIN del wallet al sicuro e ricordali! Perderli significa perdere per sempre l&apos;accesso ai tuoi fondi!</translation>
    </message>
    <message>
        <source>We advise you to verify your wallet password/PIN before proceeding.</source>
        <translation>Ti consigliamo di verificare password/PIN del wallet prima di procedere.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Verifica wallet</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Password del wallet</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Inserisci la password per verificare che password e PIN del wallet siano corretti.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: </source>
        <translation>Indirizzo del wallet: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Nome del wallet: </translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Inserisci il PIN del wallet sul tuo Kettara per verificare password e PIN del wallet.</translation>
    </message>
    <message>
        <source>Import %1 private key</source>
        <translation>Importa chiave privata %1</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Crea nuovo wallet</translation>
    </message>
    <message>
        <source>Create new %1 wallet</source>
        <translation>Crea nuovo wallet %1</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Password e PIN del wallet sono facoltativi ma fortemente consigliati per una maggiore sicurezza!</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Chiave privata:</translation>
    </message>
    <message>
        <source>Wallet description:</source>
        <translation>Descrizione del wallet:</translation>
    </message>
    <message>
        <source>eg. &apos;My favourite wallet&apos;</source>
        <translation>es. &apos;Il mio wallet preferito&apos;</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Password del wallet:</translation>
    </message>
    <message>
        <source>Repeat wallet password:</source>
        <translation>Ripeti la password del wallet:</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opzioni avanzate</translation>
    </message>
    <message>
        <source>Import wallet</source>
        <translation>Importa wallet</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet password are correct.</source>
        <translation>Sia il PIN sia la password del wallet sono corretti.</translation>
    </message>
</context>
<context>
    <name>PopupPasswordGeneric</name>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>PopupPlaceholder</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>PopupReceive</name>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!</source>
        <translation>QUESTO È IL WALLET BOUNTY DI KETTARA. NON INVIARE FONDI A QUESTO INDIRIZZO!</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: %1</source>
        <translation>QUESTO È IL WALLET BOUNTY DI KETTARA. NON INVIARE FONDI A QUESTO INDIRIZZO: %1</translation>
    </message>
    <message>
        <source>Select Shelley type address if you plan to stake %1!</source>
        <translation>Seleziona un indirizzo di tipo Shelley se intendi fare staking di %1!</translation>
    </message>
    <message>
        <source>Please make sure you receive funds on the &lt;br&gt;%1 network!</source>
        <translation>Assicurati di ricevere i fondi sulla &lt;br&gt;rete %1!</translation>
    </message>
    <message>
        <source>Only %1 NFTs are natively supported!</source>
        <translation>Sono supportati nativamente solo gli NFT %1!</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>Stai per copiare l&apos;indirizzo del wallet bounty di Kettara. NON devi inviare fondi a questo indirizzo!</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>COPIATO!</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Password del wallet</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Inserisci la password per verificare che password e PIN del wallet siano corretti.</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Verifica wallet</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Inserisci il PIN del wallet sul tuo Kettara per verificare password e PIN del wallet.</translation>
    </message>
    <message>
        <source>Please make sure you send funds to %1 network!</source>
        <translation>Assicurati di inviare i fondi sulla rete %1!</translation>
    </message>
    <message>
        <source>Please send me</source>
        <translation>Inviami</translation>
    </message>
    <message>
        <source>To my address</source>
        <translation>Al mio indirizzo</translation>
    </message>
    <message>
        <source>The picture could not be made</source>
        <translation>Impossibile creare l&apos;immagine</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Couldn&apos;t write to file: </source>
        <translation>Impossibile scrivere sul file: </translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricevi</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Wallet name: %1</source>
        <translation>Nome del wallet: %1</translation>
    </message>
    <message>
        <source>Wallet address:</source>
        <translation>Indirizzo del wallet:</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>QUESTO È IL WALLET BOUNTY DI KETTARA. NON INVIARE FONDI A QUESTO INDIRIZZO: </translation>
    </message>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIA INDIRIZZO</translation>
    </message>
    <message>
        <source>Confirm addresses on your Kettara</source>
        <translation>Conferma gli indirizzi sul tuo Kettara</translation>
    </message>
    <message>
        <source>Click here to verify addresses on your Kettara</source>
        <translation>Clicca qui per verificare gli indirizzi sul tuo Kettara</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>Tipo di indirizzo:</translation>
    </message>
    <message>
        <source>As a good practice, we recommend you to verify wallet before receiving funds.</source>
        <translation>Come buona pratica, ti consigliamo di verificare il wallet prima di ricevere fondi.</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Non disponibile in modalità sola lettura</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Please choose a destination</source>
        <translation>Scegli una destinazione</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>File immagine (*.png)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 on %2 network</source>
        <translation>%1 sulla rete %2</translation>
    </message>
    <message>
        <source>To this address:</source>
        <translation>A questo indirizzo:</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>Sia il PIN sia la password del wallet sono corretti.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
</context>
<context>
    <name>PopupRestoreQR</name>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>Vuoi davvero ripristinare il dispositivo?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</source>
        <translation>QUESTO CANCELLERÀ TUTTI I DATI SUL TUO KETTARA!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Confirm restoration on your Kettara.</source>
        <translation>Conferma il ripristino sul tuo Kettara.</translation>
    </message>
    <message>
        <source>Restore your KETTARA</source>
        <translation>Ripristina il tuo KETTARA</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Collega una webcam al computer. Nota: potrebbe essere necessario riavviare l&apos;applicazione Kettara dopo aver collegato la webcam.</translation>
    </message>
    <message>
        <source>MISSING PARTS:</source>
        <translation>PARTI MANCANTI:</translation>
    </message>
    <message>
        <source>SUCCESSFULLY IMPORTED %1/%2</source>
        <translation>IMPORTATI %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Scansiona o importa almeno un&apos;immagine per vedere le parti mancanti.</translation>
    </message>
    <message>
        <source>You have scanned all backup parts. You can now click restore!</source>
        <translation>Hai scansionato tutte le parti del backup. Ora puoi cliccare su Ripristina!</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Devi scansionare tutte le parti. Questa manca ancora.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>RIPRISTINO RIUSCITO</translation>
    </message>
    <message>
        <source>Your Kettara was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Il tuo Kettara è stato ripristinato dal backup.&lt;br&gt;&lt;br&gt;Assicurati di &lt;b&gt;usare password e PIN com&apos;erano al momento del backup&lt;/b&gt; usato per questo ripristino.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Importa immagine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Scegli un file contenente codici QR</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>File immagine (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>PopupRestoreSD</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Backup senza nome)</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>Vuoi davvero ripristinare il dispositivo?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</source>
        <translation>QUESTO CANCELLERÀ TUTTI I DATI SUL TUO KETTARA!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Confirm restoration on your Kettara.</source>
        <translation>Conferma il ripristino sul tuo Kettara.</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Scheda SD mancante</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>Non è stata rilevata alcuna scheda SD.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Lettura della MicroSD non riuscita!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>La lettura della scheda MicroSD non è riuscita: la scheda potrebbe essere danneggiata oppure inserita in modo errato.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>RIPRISTINO RIUSCITO</translation>
    </message>
    <message>
        <source>Your Kettara was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Il tuo Kettara è stato ripristinato dal backup.&lt;br&gt;&lt;br&gt;Assicurati di &lt;b&gt;usare password e PIN com&apos;erano al momento del backup&lt;/b&gt; usato per questo ripristino.</translation>
    </message>
    <message>
        <source>Restore your Kettara</source>
        <translation>Ripristina il tuo Kettara</translation>
    </message>
    <message>
        <source>No backups found on MicroSD.</source>
        <translation>Nessun backup trovato sulla MicroSD.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Caricamento dei backup...</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select backup first!</source>
        <translation>Seleziona prima un backup!</translation>
    </message>
</context>
<context>
    <name>PopupSaveQR</name>
    <message>
        <source>Backup name</source>
        <translation>Nome del backup</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Scegli un nome per il backup</translation>
    </message>
    <message>
        <source>Backup your Kettara</source>
        <translation>Esegui il backup del tuo Kettara</translation>
    </message>
    <message>
        <source>Where do you want to store generated QR codes?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Warning: any existing files will be overwritten!</source>
        <translation>Dove vuoi salvare i codici QR generati?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Attenzione: eventuali file esistenti verranno sovrascritti!</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Image(s)</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Mancia della transazione</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Commissione della transazione</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Questa funzione non è disponibile in modalità sola lettura!</translation>
    </message>
    <message>
        <source>You must update the device firmware to use this function!</source>
        <translation>Per usare questa funzione devi aggiornare il firmware del dispositivo!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Failed to obtain unspent transactions from the server, are you connected to the internet?</source>
        <translation>Impossibile ottenere le transazioni non spese dal server: sei connesso a Internet?</translation>
    </message>
    <message>
        <source>Address contains whitespaces!</source>
        <translation>L&apos;indirizzo contiene spazi!</translation>
    </message>
    <message>
        <source>Click here to remove whitespaces!</source>
        <translation>Clicca qui per rimuovere gli spazi!</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>Invia %1</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FISSO</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>VARIABILE</translation>
    </message>
    <message>
        <source>Token ID: %1 (%2)</source>
        <translation>ID token: %1 (%2)</translation>
    </message>
    <message>
        <source>Token ID: %1</source>
        <translation>ID token: %1</translation>
    </message>
    <message>
        <source>To pool name: 
%1</source>
        <translation>Al pool con nome: 
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>Al pool con ID:
%1</translation>
    </message>
    <message>
        <source>From (%1)</source>
        <translation>Da (%1)</translation>
    </message>
    <message>
        <source>Please use valid %1 address here!</source>
        <translation>Usa qui un indirizzo %1 valido!</translation>
    </message>
    <message>
        <source>eg. %1</source>
        <translation>es. %1</translation>
    </message>
    <message>
        <source>Target wallet</source>
        <translation>Wallet di destinazione</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Aggiungi nuovo wallet</translation>
    </message>
    <message>
        <source>Return address</source>
        <translation>Indirizzo di resto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Minimum amount: %1 %2</source>
        <translation>Importo minimo: %1 %2</translation>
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
        <translation>L&apos;indirizzo di destinazione non supporta questa funzione.</translation>
    </message>
    <message>
        <source>eg. &apos;My Transaction #512&apos;</source>
        <translation>es. &apos;La mia transazione #512&apos;</translation>
    </message>
    <message>
        <source>eg. 3170</source>
        <translation>es. 3170</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposito</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Gas limit</translation>
    </message>
    <message>
        <source>WARNING: Network fee fetch failed, you will have to manually specify a transaction fee.</source>
        <translation>ATTENZIONE: recupero della commissione di rete non riuscito, dovrai specificare manualmente una commissione.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Rimborso</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Loading live rate...</source>
        <translation>Caricamento del tasso in tempo reale...</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Questo importo è troppo alto per questa coppia di scambio.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange rates, please try again later. If this happens again please submit a bug report mentioning the following error: %1</source>
        <translation>Si è verificato un errore nel recupero dei tassi di cambio, riprova più tardi. Se succede di nuovo, invia una segnalazione di bug indicando il seguente errore: %1</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opzioni avanzate</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Devi prima attivare la modalità avanzata in &quot;Impostazioni/Impostazioni applicazione/Preferenze&quot;!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Modalità manuale</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Attiva la modalità avanzata per usare questa funzione.</translation>
    </message>
    <message>
        <source>Change amount</source>
        <translation>Modifica importo</translation>
    </message>
    <message>
        <source>Use rewards</source>
        <translation>Usa ricompense</translation>
    </message>
    <message>
        <source>Include staking rewards in transaction.</source>
        <translation>Includi le ricompense di staking nella transazione.</translation>
    </message>
    <message>
        <source>You have no staking rewards at the moment.</source>
        <translation>Al momento non hai ricompense di staking.</translation>
    </message>
    <message>
        <source>You must engage in on-chain governance.</source>
        <translation>Devi partecipare alla governance on-chain.</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Preleva</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Set TTL to</source>
        <translation>Imposta TTL a</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Use different return address</source>
        <translation>Usa un indirizzo di resto diverso</translation>
    </message>
    <message>
        <source>Checking transaction...</source>
        <translation>Verifica della transazione...</translation>
    </message>
    <message>
        <source>Fetching the network&apos;s gas prices…</source>
        <translation>Recupero dei gas price della rete…</translation>
    </message>
    <message>
        <source>Fetching the network&apos;s fees…</source>
        <translation>Recupero delle commissioni della rete…</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices have come. Your price stays the fee unless you &lt;a href=&quot;levels&quot;&gt;choose one of them&lt;/a&gt;.</source>
        <translation>I gas price della rete sono arrivati. Il tuo prezzo resta la commissione, a meno che tu non &lt;a href=&quot;levels&quot;&gt;ne scelga uno&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The network&apos;s fees have come. Your fee stays unless you &lt;a href=&quot;levels&quot;&gt;choose one of them&lt;/a&gt;.</source>
        <translation>Le commissioni della rete sono arrivate. La tua commissione resta, a meno che tu non &lt;a href=&quot;levels&quot;&gt;ne scelga una&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices have changed: %1 instead of %2.</source>
        <translation>I gas price della rete sono cambiati: %1 invece di %2.</translation>
    </message>
    <message>
        <source>The network&apos;s fees have changed: %1 instead of %2.</source>
        <translation>Le commissioni della rete sono cambiate: %1 invece di %2.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices all lie below what a replacement must pay: the speed-up pays the least it can, %1.</source>
        <translation>I prezzi del gas della rete sono tutti inferiori a quanto deve pagare una sostituzione: l&apos;accelerazione paga il minimo possibile, %1.</translation>
    </message>
    <message>
        <source>The network&apos;s fees all lie below what a replacement must pay: the speed-up pays the least it can, %1.</source>
        <translation>Le commissioni della rete sono tutte inferiori a quanto deve pagare una sostituzione: l&apos;accelerazione paga il minimo possibile, %1.</translation>
    </message>
</context>
<context>
    <name>PopupSendFileToSupport</name>
    <message>
        <source>Nothing has been logged in this run yet.</source>
        <translation>Non è stato ancora registrato nulla in questa esecuzione.</translation>
    </message>
    <message>
        <source>The file %1 (%2 KB) is sent with your ticket number and description.</source>
        <translation>Il file %1 (%2 KB) viene inviato con il numero del ticket e la descrizione.</translation>
    </message>
    <message>
        <source>If you don&apos;t have a ticket number, contact support first.</source>
        <translation>Se non hai un numero di ticket, contatta prima l&apos;assistenza.</translation>
    </message>
    <message>
        <source>Corrupted log file.</source>
        <translation>File di log danneggiato.</translation>
    </message>
    <message>
        <source>Error submitting log file.</source>
        <translation>Errore nell&apos;invio del file di log.</translation>
    </message>
    <message>
        <source>Error submitting log. File is too long. Please use external file hosting provider.</source>
        <translation>Errore nell&apos;invio del log. Il file è troppo lungo. Usa un servizio esterno di hosting di file.</translation>
    </message>
    <message>
        <source>Unknown error. Please try again later.</source>
        <translation>Errore sconosciuto. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Click here to open your ticket</source>
        <translation>Clicca qui per aprire il tuo ticket</translation>
    </message>
    <message>
        <source>Ticket number not found.</source>
        <translation>Numero di ticket non trovato.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Your log was submitted successfully.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Il log è stato inviato.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Submit log file</source>
        <translation>Invia file di log</translation>
    </message>
    <message>
        <source>This form will submit your debug logs to the Kettara support. Only do this if requested by the support team!</source>
        <translation>Questo modulo invierà i tuoi log di debug all&apos;assistenza Kettara. Fallo solo se richiesto dal team di assistenza!</translation>
    </message>
    <message>
        <source>Ticket number:</source>
        <translation>Numero del ticket:</translation>
    </message>
    <message>
        <source>Enter your ticket number here</source>
        <translation>Inserisci qui il numero del ticket</translation>
    </message>
    <message>
        <source>Description (optional):</source>
        <translation>Descrizione (facoltativa):</translation>
    </message>
    <message>
        <source>Enter problem description here</source>
        <translation>Inserisci qui la descrizione del problema</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>PopupSendPasswordPrompt</name>
    <message>
        <source>Send NFT</source>
        <translation>Invia NFT</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approva</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delega</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Annulla registrazione</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Preleva</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?</source>
        <translation>SEI ASSOLUTAMENTE SICURO DI VOLER CONTINUARE?</translation>
    </message>
    <message>
        <source>You are signing binary data! Click here to copy data to the clipboard.</source>
        <translation>Stai firmando dati binari! Clicca qui per copiare i dati negli appunti.</translation>
    </message>
    <message>
        <source>Click here to copy data to the clipboard!</source>
        <translation>Clicca qui per copiare i dati negli appunti!</translation>
    </message>
    <message>
        <source>&lt;b&gt;You are signing the following data:</source>
        <translation>&lt;b&gt;Stai firmando i seguenti dati:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter the wallet password for&lt;/b&gt;:&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Inserisci la password del wallet per&lt;/b&gt;:&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>PopupSendTransactionDetails</name>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Please confirm or reject the transaction on your Kettara.&lt;br&gt; Here is the transaction data for reference:</source>
        <translation>Conferma o rifiuta la transazione sul tuo Kettara.&lt;br&gt; Ecco i dati della transazione come riferimento:</translation>
    </message>
    <message>
        <source>Verified exchange transaction by</source>
        <translation>Transazione di scambio verificata da</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Indirizzo del contratto</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Indirizzo del token</translation>
    </message>
    <message>
        <source>Chain ID</source>
        <translation>Chain ID</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source> %2 (%1)</source>
        <translation> %2 (%1)</translation>
    </message>
    <message>
        <source>From amount</source>
        <translation>Importo di origine</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Generate token account for</source>
        <translation>Genera account token per</translation>
    </message>
    <message>
        <source>Delegate to dRep</source>
        <translation>Delega al dRep</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Governance</translation>
    </message>
    <message>
        <source>Always abstain from voting</source>
        <translation>Astieniti sempre dal voto</translation>
    </message>
    <message>
        <source>Always no confidence vote</source>
        <translation>Sempre voto di sfiducia</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Trasferisci a</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approva</translation>
    </message>
    <message>
        <source>Approve transfer to</source>
        <translation>Approva trasferimento a</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Register address</source>
        <translation>Registra indirizzo</translation>
    </message>
    <message>
        <source>Unregister address</source>
        <translation>Annulla registrazione indirizzo</translation>
    </message>
    <message>
        <source>Delegate to pool</source>
        <translation>Delega al pool</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Preleva ricompense</translation>
    </message>
    <message>
        <source>To amount</source>
        <translation>Importo di destinazione</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source> Approx.</source>
        <translation> circa</translation>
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
        <translation>Importo</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID token</translation>
    </message>
    <message>
        <source>Included in the transaction:</source>
        <translation>Incluso nella transazione:</translation>
    </message>
    <message>
        <source>Relay fee</source>
        <translation>Commissione di relay</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party!</source>
        <translation>Contiene dati sconosciuti forniti da terzi!</translation>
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
        <translation>Commissione</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Mancia</translation>
    </message>
    <message>
        <source>Account creation fee</source>
        <translation>Commissione di creazione account</translation>
    </message>
    <message>
        <source>KYC status</source>
        <translation>Stato KYC</translation>
    </message>
    <message>
        <source>You might be required to submit additional information to %1.</source>
        <translation>Potrebbe esserti richiesto di fornire informazioni aggiuntive a %1.</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Commissione max</translation>
    </message>
    <message>
        <source>Offer valid until</source>
        <translation>Offerta valida fino a</translation>
    </message>
    <message>
        <source>I have read and understood the %1 </source>
        <translation>Ho letto e compreso, per %1, i </translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>Termini e condizioni</translation>
    </message>
    <message>
        <source> &lt;br&gt;and I understand that Kettara is in no way liable.</source>
        <translation> &lt;br&gt;e comprendo che Kettara non è in alcun modo responsabile.</translation>
    </message>
    <message>
        <source>Unknown exchange</source>
        <translation>Exchange sconosciuto</translation>
    </message>
</context>
<context>
    <name>PopupShowLicenses</name>
    <message>
        <source>I DECLINE</source>
        <translation>RIFIUTO</translation>
    </message>
    <message>
        <source>I ACCEPT</source>
        <translation>ACCETTO</translation>
    </message>
</context>
<context>
    <name>PopupSignMessage</name>
    <message>
        <source>Sign message</source>
        <translation>Firma messaggio</translation>
    </message>
    <message>
        <source>Select %1 type:</source>
        <translation>Seleziona il tipo di %1:</translation>
    </message>
    <message>
        <source>address</source>
        <translation>indirizzo</translation>
    </message>
    <message>
        <source>signature</source>
        <translation>firma</translation>
    </message>
    <message>
        <source>Enter message to be signed:</source>
        <translation>Inserisci il messaggio da firmare:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Hex data</source>
        <translation>Dati esadecimali</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>This is not valid hex data!</source>
        <translation>Questi non sono dati esadecimali validi!</translation>
    </message>
</context>
<context>
    <name>PopupSignMessageResult</name>
    <message>
        <source>Message signature</source>
        <translation>Firma del messaggio</translation>
    </message>
    <message>
        <source>Copy public key</source>
        <translation>Copia chiave pubblica</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Chiave pubblica:</translation>
    </message>
    <message>
        <source>Copy signature</source>
        <translation>Copia firma</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Firma:</translation>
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
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Commissione fissa</translation>
    </message>
</context>
<context>
    <name>PopupStakePoolDetails</name>
    <message>
        <source>RETIRED</source>
        <translation>RITIRATO</translation>
    </message>
    <message>
        <source>RETIRING</source>
        <translation>IN RITIRO</translation>
    </message>
    <message>
        <source>This wallet is already delegated to this pool!</source>
        <translation>Questo wallet è già delegato a questo pool!</translation>
    </message>
    <message>
        <source>This wallet is currently busy delegating! Please try again later!</source>
        <translation>Questo wallet è attualmente impegnato in una delega! Riprova più tardi!</translation>
    </message>
    <message>
        <source>This wallet is already delegated to selected pool!</source>
        <translation>Questo wallet è già delegato al pool selezionato!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Stake pool details</source>
        <translation>Dettagli dello stake pool</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Show stake pool ID</source>
        <translation>Mostra ID dello stake pool</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Show stake pool hash</source>
        <translation>Mostra hash dello stake pool</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Ticker</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copiato!</translation>
    </message>
    <message>
        <source>Click here to copy value to clipboard</source>
        <translation>Clicca qui per copiare il valore negli appunti</translation>
    </message>
    <message>
        <source>Fixed Cost</source>
        <translation>Costo fisso</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Active Stake</source>
        <translation>Stake attivo</translation>
    </message>
    <message>
        <source>The stake that is currently used by the pool. The state was snapshotted in the previous epoch.</source>
        <translation>Lo stake attualmente usato dal pool. Lo stato è stato fotografato nell&apos;epoca precedente.</translation>
    </message>
    <message>
        <source>Pledge</source>
        <translation>Pledge</translation>
    </message>
    <message>
        <source>Retiring date</source>
        <translation>Data di ritiro</translation>
    </message>
    <message>
        <source>Retirement was announced on %1
Retirement will be effective on %2</source>
        <translation>Ritiro annunciato il %1
Il ritiro sarà effettivo il %2</translation>
    </message>
    <message>
        <source>Delegated wallet</source>
        <translation>Wallet delegato</translation>
    </message>
    <message>
        <source>Wallet ID</source>
        <translation>ID wallet</translation>
    </message>
    <message>
        <source>Stake rewards</source>
        <translation>Ricompense di staking</translation>
    </message>
    <message>
        <source>Next delegated</source>
        <translation>Prossima delega</translation>
    </message>
    <message>
        <source>Next delegated pool ID</source>
        <translation>ID del prossimo pool delegato</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delega</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PopupTransactionDetails</name>
    <message>
        <source>Sent to</source>
        <translation>Inviato a</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Ricevuto da</translation>
    </message>
    <message>
        <source>Sent NFT to</source>
        <translation>NFT inviato a</translation>
    </message>
    <message>
        <source>Received NFT from</source>
        <translation>NFT ricevuto da</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CREA ACCOUNT</translation>
    </message>
    <message>
        <source>EXCHANGED TO</source>
        <translation>SCAMBIATO IN</translation>
    </message>
    <message>
        <source>EXCHANGED FROM</source>
        <translation>SCAMBIATO DA</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRA</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>ANNULLA REGISTRAZIONE</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGA</translation>
    </message>
    <message>
        <source>DELEGATE DREP</source>
        <translation>DELEGA DREP</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>APPROVATO PER IL TRASFERIMENTO</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRASFERIMENTO IN USCITA</translation>
    </message>
    <message>
        <source>Binance TokenHub</source>
        <translation>Binance TokenHub</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?</source>
        <translation>Questa azione contrassegnerà la transazione come spam e la nasconderà dall&apos;elenco delle transazioni! Sei sicuro?</translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Accelera la transazione %1</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Accelera</translation>
    </message>
    <message>
        <source>Transaction details</source>
        <translation>Dettagli della transazione</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Conferme: </translation>
    </message>
    <message>
        <source>SPEED UP</source>
        <translation>ACCELERA</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Accelera la transazione pagando commissioni più alte</translation>
    </message>
    <message>
        <source>Exchange ID</source>
        <translation>ID dello scambio</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transazione</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copiato!</translation>
    </message>
    <message>
        <source>Click here to copy the Exchange ID</source>
        <translation>Clicca qui per copiare l&apos;ID dello scambio</translation>
    </message>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Clicca qui per copiare l&apos;ID della transazione</translation>
    </message>
    <message>
        <source>From amount (%1)</source>
        <translation>Importo di origine (%1)</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID token</translation>
    </message>
    <message>
        <source>Tokren Address</source>
        <translation>Indirizzo del token</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Importo (%1)</translation>
    </message>
    <message>
        <source>%1 BYTES</source>
        <translation>%1 BYTE</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>To%1 amount%2</source>
        <translation>Importo di destinazione%1%2</translation>
    </message>
    <message>
        <source> approx.</source>
        <translation> circa</translation>
    </message>
    <message>
        <source>Click to add missing token definition</source>
        <translation>Clicca per aggiungere la definizione del token mancante</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Indirizzo del contratto</translation>
    </message>
    <message>
        <source>Transaction fee (%1)</source>
        <translation>Commissione della transazione (%1)</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Contains unknown data!</source>
        <translation>Contiene dati sconosciuti!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Mark as not spam</source>
        <translation>Segna come non spam</translation>
    </message>
    <message>
        <source>Mark as spam</source>
        <translation>Segna come spam</translation>
    </message>
    <message>
        <source>SPAM</source>
        <translation>SPAM</translation>
    </message>
    <message>
        <source>REPLACED</source>
        <translation>SOSTITUITA</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NON PAGATA</translation>
    </message>
    <message>
        <source>Another transaction of its speed-up went into a block in its place: open it again from the list.</source>
        <translation>Un'altra transazione della sua accelerazione è entrata in un blocco al suo posto: riaprila dall'elenco.</translation>
    </message>
</context>
<context>
    <name>PopupUpdateAvailable</name>
    <message>
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PopupUpdateStatus</name>
    <message>
        <source>Update in progress</source>
        <translation>Aggiornamento in corso</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Download dell&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Preparazione dell&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>The application is ready to update. Click Confirm to close the application.</source>
        <translation>L&apos;applicazione è pronta per l&apos;aggiornamento. Clicca su Conferma per chiudere l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnect2</name>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>AZIONE RICHIESTA SUL DISPOSITIVO</translation>
    </message>
    <message>
        <source>Please enter your PIN to sign the data.</source>
        <translation>Inserisci il PIN per firmare i dati.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Questa funzione non è disponibile in modalità sola lettura!</translation>
    </message>
    <message>
        <source>You must select at least one wallet for each required currency!</source>
        <translation>Devi selezionare almeno un wallet per ogni valuta richiesta!</translation>
    </message>
    <message>
        <source>You must select at least one wallet for %1!</source>
        <translation>Devi selezionare almeno un wallet per %1!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Transaction successfully signed!</source>
        <translation>Transazione firmata!</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione in corso</translation>
    </message>
    <message>
        <source>Approving</source>
        <translation>Approvazione in corso</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>Please approve access to your wallets in Kettara!</source>
        <translation>Approva l&apos;accesso ai tuoi wallet in Kettara!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verifica in corso</translation>
    </message>
    <message>
        <source>Verified - Domain matched</source>
        <translation>Verificato - Dominio corrispondente</translation>
    </message>
    <message>
        <source>Unverified</source>
        <translation>Non verificato</translation>
    </message>
    <message>
        <source>WARNING - Domain mismatch!!!</source>
        <translation>ATTENZIONE - Dominio non corrispondente!!!</translation>
    </message>
    <message>
        <source>WARNING - Known malicious!!!</source>
        <translation>ATTENZIONE - Noto come malevolo!!!</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>WalletConnect approval request received.</source>
        <translation>Ricevuta richiesta di approvazione WalletConnect.</translation>
    </message>
    <message>
        <source>WalletConnect transaction request received.</source>
        <translation>Ricevuta richiesta di transazione WalletConnect.</translation>
    </message>
    <message>
        <source>Please continue in the application.</source>
        <translation>Continua nell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Transaction generated successfully!</source>
        <translation>Transazione generata!</translation>
    </message>
    <message>
        <source>WalletConnect signature request received.</source>
        <translation>Ricevuta richiesta di firma WalletConnect.</translation>
    </message>
    <message>
        <source>Non standard login!</source>
        <translation>Accesso non standard!</translation>
    </message>
    <message>
        <source>This is standard message, but for other domain! Continue only if you know what are you doing, it might be a scam!</source>
        <translation>Questo è un messaggio standard, ma per un altro dominio! Continua solo se sai cosa stai facendo, potrebbe essere una truffa!</translation>
    </message>
    <message>
        <source>Data successfully signed.</source>
        <translation>Dati firmati.</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Sito:</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Stato della connessione</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Wallet: %1</source>
        <translation>Wallet: %1</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer or copy/paste WalletConnect URL below. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Collega una webcam al computer o copia/incolla qui sotto l&apos;URL WalletConnect. Nota: potrebbe essere necessario riavviare l&apos;applicazione Kettara dopo aver collegato la webcam.</translation>
    </message>
    <message>
        <source>WalletConnect URL: </source>
        <translation>URL WalletConnect: </translation>
    </message>
    <message>
        <source>Please enter WalletConnect URL here</source>
        <translation>Inserisci qui l&apos;URL WalletConnect</translation>
    </message>
    <message>
        <source>ERROR: This URL is expired or invalid! 
Refresh your client app, to get new URL (QR code)!</source>
        <translation>ERRORE: questo URL è scaduto o non valido! 
Aggiorna l&apos;app client per ottenere un nuovo URL (codice QR)!</translation>
    </message>
    <message>
        <source>Can&apos;t connect to WalletConnect, wrong or expired URL!</source>
        <translation>Impossibile connettersi a WalletConnect, URL errato o scaduto!</translation>
    </message>
    <message>
        <source>Please select wallet(s) to be used with WalletConnect:</source>
        <translation>Seleziona i wallet da usare con WalletConnect:</translation>
    </message>
    <message>
        <source>Currency: </source>
        <translation>Valuta: </translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>OBBLIGATORIO</translation>
    </message>
    <message>
        <source>OPTIONAL</source>
        <translation>FACOLTATIVO</translation>
    </message>
    <message>
        <source>You can only select one currency with v1 WalletConnect protocol!</source>
        <translation>Con il protocollo WalletConnect v1 puoi selezionare una sola valuta!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Please scan or paste WalletConnect URL before proceeding.</source>
        <translation>Scansiona o incolla l&apos;URL WalletConnect prima di procedere.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Site check returned %1&lt;br&gt;Are you sure you want to proceed?</source>
        <translation>Il controllo del sito ha restituito %1&lt;br&gt;Vuoi davvero procedere?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnectLiability</name>
    <message>
        <source>Liability</source>
        <translation>Responsabilità</translation>
    </message>
    <message>
        <source>Kettara application is provided on an ‘as is’ basis. To the extent permitted by law, WalletConnect and Kettara make no warranty, express or implied, and disclaim all other warranties, including the warranties of merchantability, fitness for a particular purpose, non-infringement of intellectual property and any other violation of rights.&lt;br&gt;&lt;br&gt;In no event shall WalletConnect or Kettara or its suppliers be liable for any consequential loss suffered by you or by any third party arising from the use of, or the inability to use, the application and the service, even if WalletConnect or Kettara has been told of the possibility of such damage.&lt;br&gt;&lt;br&gt;In the context of this agreement, “consequential loss” includes any indirect loss, real or anticipated loss of profit, benefit, revenue, business, goodwill, opportunity, savings, reputation or use, and any loss or corruption of data, whether under statute, contract, equity, tort (including negligence), indemnity or otherwise.&lt;br&gt;&lt;br&gt;Because some jurisdictions do not allow limitations on implied warranties, or on liability for consequential or incidental damages, these limitations may not apply to you.</source>
        <translation>L&apos;applicazione Kettara è fornita &quot;così com&apos;è&quot;. Nei limiti consentiti dalla legge, WalletConnect e Kettara non offrono alcuna garanzia, espressa o implicita, ed escludono ogni altra garanzia, incluse le garanzie di commerciabilità, idoneità a uno scopo particolare, non violazione della proprietà intellettuale e qualsiasi altra violazione di diritti.&lt;br&gt;&lt;br&gt;In nessun caso WalletConnect, Kettara o i suoi fornitori saranno responsabili per danni consequenziali subiti da te o da terzi derivanti dall&apos;uso o dall&apos;impossibilità di usare l&apos;applicazione e il servizio, anche se WalletConnect o Kettara sono stati informati della possibilità di tali danni.&lt;br&gt;&lt;br&gt;Ai fini del presente contratto, per &quot;danno consequenziale&quot; si intende qualsiasi perdita indiretta, perdita reale o prevista di profitto, beneficio, ricavi, affari, avviamento, opportunità, risparmi, reputazione o uso, e qualsiasi perdita o danneggiamento di dati, sia ai sensi di legge, contratto, equità, illecito civile (inclusa la negligenza), indennizzo o altro.&lt;br&gt;&lt;br&gt;Poiché alcune giurisdizioni non consentono limitazioni alle garanzie implicite o alla responsabilità per danni consequenziali o incidentali, queste limitazioni potrebbero non applicarsi a te.</translation>
    </message>
    <message>
        <source>I understand!</source>
        <translation>Ho capito!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>You must understand the liability risks before enabling this feature.</source>
        <translation>Devi comprendere i rischi di responsabilità prima di attivare questa funzione.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>PopupWalletSelect</name>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>Non ci sono offerte disponibili per l&apos;acquisto di %1.</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>Non hai abbastanza %1 in questo wallet per usarlo come origine.</translation>
    </message>
    <message>
        <source>You do not have any wallets for storing %1 at the moment. 
Click &apos;%2&apos; to create a new wallet.</source>
        <translation>Al momento non hai alcun wallet per conservare %1. 
Clicca su &apos;%2&apos; per creare un nuovo wallet.</translation>
    </message>
    <message>
        <source>Select wallet</source>
        <translation>Seleziona wallet</translation>
    </message>
    <message>
        <source>Amount too low in selected wallet!
Please select another wallet or send funds to this wallet first.</source>
        <translation>Importo troppo basso nel wallet selezionato!
Seleziona un altro wallet o invia prima fondi a questo wallet.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Portfolio</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release!</source>
        <translation>Kettara sta abbandonando il supporto EOS e lo rimuoverà nella prossima versione!</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>ALTRO</translation>
    </message>
    <message>
        <source>Currency </source>
        <translation>Valuta </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Rete </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Variazione </translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Valore </translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>Solo preferiti</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>Fiat</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Cripto</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variazione</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Group network</source>
        <translation>Raggruppa per rete</translation>
    </message>
    <message>
        <source>Type here to search currency...</source>
        <translation>Digita qui per cercare una valuta...</translation>
    </message>
    <message>
        <source>My Portfolio</source>
        <translation>Il mio portafoglio</translation>
    </message>
    <message>
        <source>YOUR TOTAL VALUE</source>
        <translation>IL TUO VALORE TOTALE</translation>
    </message>
    <message>
        <source>Add New Wallet</source>
        <translation>Aggiungi nuovo wallet</translation>
    </message>
</context>
<context>
    <name>PortfolioItem</name>
    <message>
        <source>%1 network</source>
        <translation>Rete %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>sicuro per impostazione predefinita</translation>
    </message>
    <message>
        <source>not mining bitcoins</source>
        <translation>niente mining di bitcoin</translation>
    </message>
    <message>
        <source>setting up exchanges</source>
        <translation>preparazione degli exchange</translation>
    </message>
    <message>
        <source>preloading 1 BTC</source>
        <translation>precaricamento di 1 BTC</translation>
    </message>
    <message>
        <source>all your crypto are belong to us</source>
        <translation>tutte le tue cripto sono nostre</translation>
    </message>
    <message>
        <source>your safekeeping kettara</source>
        <translation>il tuo Kettara custode</translation>
    </message>
    <message>
        <source>never gonna give your keys up</source>
        <translation>non ti darò mai le chiavi</translation>
    </message>
    <message>
        <source>we are not watching you</source>
        <translation>non ti stiamo osservando</translation>
    </message>
    <message>
        <source>does not contain mercury</source>
        <translation>non contiene mercurio</translation>
    </message>
    <message>
        <source>brace yourselves</source>
        <translation>tenetevi forte</translation>
    </message>
    <message>
        <source>i&apos;m in it for the technology</source>
        <translation>lo faccio per la tecnologia</translation>
    </message>
    <message>
        <source>get your lambo ready</source>
        <translation>prepara la tua Lambo</translation>
    </message>
    <message>
        <source>vroom vroom</source>
        <translation>brum brum</translation>
    </message>
    <message>
        <source>getting funds ready for what&apos;s next</source>
        <translation>preparazione dei fondi per ciò che verrà</translation>
    </message>
    <message>
        <source>downloading the entire blockchain</source>
        <translation>download dell&apos;intera blockchain</translation>
    </message>
    <message>
        <source>please hodl on</source>
        <translation>per favore, hodl</translation>
    </message>
    <message>
        <source>it is I, Kettara!</source>
        <translation>sono io, Kettara!</translation>
    </message>
    <message>
        <source>contains Halvern</source>
        <translation>contiene Halvern</translation>
    </message>
    <message>
        <source>by the power of blockchain!</source>
        <translation>per il potere della blockchain!</translation>
    </message>
    <message>
        <source>preparing a cunning plan...</source>
        <translation>preparazione di un piano astuto...</translation>
    </message>
    <message>
        <source>it&apos;s pronounced &apos;Kettara&apos;</source>
        <translation>si pronuncia &apos;Kettara&apos;</translation>
    </message>
    <message>
        <source>free your crypto</source>
        <translation>libera le tue cripto</translation>
    </message>
    <message>
        <source>trying SCE to AUX</source>
        <translation>provo SCE su AUX</translation>
    </message>
    <message>
        <source>grand central station</source>
        <translation>stazione centrale</translation>
    </message>
    <message>
        <source>creating 2000 wallets...</source>
        <translation>creazione di 2000 wallet...</translation>
    </message>
    <message>
        <source>please insert floppy disk #5 to continue</source>
        <translation>inserisci il floppy disk #5 per continuare</translation>
    </message>
    <message>
        <source>counting satoshis twice</source>
        <translation>conto i satoshi due volte</translation>
    </message>
    <message>
        <source>please wait rewinding tape</source>
        <translation>attendi, riavvolgo il nastro</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <source>You can only run one copy of application!</source>
        <translation>Puoi eseguire una sola copia dell&apos;applicazione!</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>ERRORE!</translation>
    </message>
    <message>
        <source>Error %1 initializing library</source>
        <translation>Errore %1 durante l&apos;inizializzazione della libreria</translation>
    </message>
    <message>
        <source>Unfortunately, the application has crashed. We are sorry for the inconvenience. Would you like to help us improve the application and prevent such crashes by sending a crash report?</source>
        <translation>Purtroppo l&apos;applicazione si è arrestata in modo anomalo. Ci scusiamo per l&apos;inconveniente. Vuoi aiutarci a migliorare l&apos;applicazione e prevenire questi arresti inviando un rapporto sull&apos;arresto anomalo?</translation>
    </message>
    <message>
        <source>Kettara has stopped working</source>
        <translation>Kettara ha smesso di funzionare</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QRPrintableScreenManager</name>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Page %1/%2</source>
        <translation>Pagina %1/%2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Update in progress</source>
        <translation>Aggiornamento in corso</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Controlla il dispositivo per ulteriori istruzioni.</translation>
    </message>
    <message>
        <source>Change device name</source>
        <translation>Cambia nome del dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome del dispositivo</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Confirm the new device name on your Kettara</source>
        <translation>Conferma il nuovo nome del dispositivo sul tuo Kettara</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Non supportato</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation that requires the firmware and software to be compatible. Please update your firmware.</source>
        <translation>La modifica del PIN globale è un&apos;operazione delicata che richiede firmware e software compatibili. Aggiorna il firmware.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation!</source>
        <translation>La modifica del PIN globale è un&apos;operazione delicata!</translation>
    </message>
    <message>
        <source>IF YOU FORGET YOUR GLOBAL PIN OR YOU DISCONNECT THE DEVICE DURING ENCRYPTION ALL OF YOUR WALLETS WILL BE PERMANENTLY LOST!</source>
        <translation>SE DIMENTICHI IL PIN GLOBALE O SCOLLEGHI IL DISPOSITIVO DURANTE LA CRITTOGRAFIA, TUTTI I TUOI WALLET ANDRANNO PERSI PER SEMPRE!</translation>
    </message>
    <message>
        <source> CONFIRM THAT YOU HAVE MADE A BACKUP BEFORE PROCEEDING!</source>
        <translation> CONFERMA DI AVER FATTO UN BACKUP PRIMA DI PROCEDERE!</translation>
    </message>
    <message>
        <source>Change global password/PIN</source>
        <translation>Cambia password/PIN globale</translation>
    </message>
    <message>
        <source>Device working</source>
        <translation>Dispositivo al lavoro</translation>
    </message>
    <message>
        <source>Reading SD card...</source>
        <translation>Lettura della scheda SD...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Are you sure you want to format (erase) this SD card?</source>
        <translation>Vuoi davvero formattare (cancellare) questa scheda SD?</translation>
    </message>
    <message>
        <source>Please confirm the formatting on your Kettara.</source>
        <translation>Conferma la formattazione sul tuo Kettara.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Backup non riuscito</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>Il backup non è riuscito con l&apos;errore: %1</translation>
    </message>
    <message>
        <source>The QR pages could not be saved in %1.</source>
        <translation>Impossibile salvare le pagine QR in %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all &quot;Don&apos;t show this again&quot; confirmation windows?</source>
        <translation>Vuoi davvero ripristinare tutte le finestre di conferma &quot;Non mostrare più&quot;?</translation>
    </message>
    <message>
        <source>Kettara settings</source>
        <translation>Impostazioni Kettara</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>Versione dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Device firmware</source>
        <translation>Firmware del dispositivo</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Impostazioni applicazione</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Show/Hide currencies</source>
        <translation>Mostra/nascondi valute</translation>
    </message>
    <message>
        <source>Update software</source>
        <translation>Aggiorna software</translation>
    </message>
    <message>
        <source>Reset all warnings</source>
        <translation>Ripristina tutti gli avvisi</translation>
    </message>
    <message>
        <source>Add/Modify custom networks</source>
        <translatorcomment>Short form: the settings menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Gestisci reti personalizzate</translation>
    </message>
    <message>
        <source>Add/Modify custom tokens</source>
        <translatorcomment>Short form: the settings menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Gestisci token personalizzati</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Impostazioni dispositivo</translation>
    </message>
    <message>
        <source>Rename device</source>
        <translation>Rinomina dispositivo</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Change global Pin/Pass</source>
        <translation>Cambia PIN/password globale</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Modalità sola lettura</translation>
    </message>
    <message>
        <source>Back up &amp; restore</source>
        <translation>Backup e ripristino</translation>
    </message>
    <message>
        <source>Back up device</source>
        <translation>Backup del dispositivo</translation>
    </message>
    <message>
        <source>Restore device</source>
        <translation>Ripristina dispositivo</translation>
    </message>
    <message>
        <source>Erase backups</source>
        <translation>Cancella backup</translation>
    </message>
    <message>
        <source>Format SD card</source>
        <translation>Formatta scheda SD</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Esporta impostazioni</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Importa impostazioni</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenze</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>OSS licenses</source>
        <translation>Licenze OSS</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Aiuto online</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Device name successfully changed.</source>
        <translation>Nome del dispositivo modificato.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>An SD card was not detected</source>
        <translation>Non è stata rilevata alcuna scheda SD</translation>
    </message>
    <message>
        <source>An unspecified error occured when fetching backups, please contact support and give them this information: 0x%1</source>
        <translation>Si è verificato un errore non specificato durante il recupero dei backup, contatta l&apos;assistenza e fornisci queste informazioni: 0x%1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>The SD card was formatted successfully, you may now use it for backups.</source>
        <translation>La scheda SD è stata formattata, ora puoi usarla per i backup.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Scegli un file</translation>
    </message>
    <message>
        <source>Kettara firmware (*.bin)</source>
        <translation>Firmware Kettara (*.bin)</translation>
    </message>
    <message>
        <source>Show/Hide Currencies</source>
        <translation>Mostra/nascondi valute</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Aggiorna software</translation>
    </message>
    <message>
        <source>Reset All Warinings</source>
        <translation>Ripristina tutti gli avvisi</translation>
    </message>
    <message>
        <source>Add/Modify Custom Networks</source>
        <translation>Aggiungi/modifica reti personalizzate</translation>
    </message>
    <message>
        <source>Add/Modify Custom Tokens</source>
        <translation>Aggiungi/modifica token personalizzati</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Rinomina dispositivo</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Change Global Pass/PIN</source>
        <translation>Cambia password/PIN globale</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>Ripristina dispositivo</translation>
    </message>
    <message>
        <source>Format SD Card</source>
        <translation>Formatta scheda SD</translation>
    </message>
    <message>
        <source>Back up Device</source>
        <translation>Backup del dispositivo</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licenze</translation>
    </message>
    <message>
        <source>Stop right there</source>
        <translation>Fermati!</translation>
    </message>
    <message>
        <source>Remove backups</source>
        <translation>Rimuovi backup</translation>
    </message>
    <message>
        <source>Choose one of the &lt;b&gt;settings&lt;/b&gt; on the left side.</source>
        <translation>Scegli una delle &lt;b&gt;impostazioni&lt;/b&gt; sul lato sinistro.</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: This SD card contains %1 backups, are you sure you want to format (erase) it?</source>
        <comment>number of backups on the card</comment>
        <translation>
            <numerusform>ATTENZIONE: questa scheda SD contiene %1 backup. Vuoi davvero formattarla (cancellarla)?</numerusform>
            <numerusform>ATTENZIONE: questa scheda SD contiene %1 backup. Vuoi davvero formattarla (cancellarla)?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignMessageCopyRow</name>
    <message>
        <source>Copied!</source>
        <translation>Copiato!</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>SEND</source>
        <translation>INVIA</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Speed Up</source>
        <translation>Accelera</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delega</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Annulla registrazione</translation>
    </message>
    <message>
        <source>Send NFT</source>
        <translation>Invia NFT</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approva</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Preleva</translation>
    </message>
    <message>
        <source>Please only send to %1 addresses!&lt;br&gt;</source>
        <translation>Invia solo a indirizzi %1!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party.</source>
        <translation>Contiene dati sconosciuti forniti da terzi.</translation>
    </message>
    <message>
        <source>Contains custom instructions provided by 3rd party.</source>
        <translation>Contiene istruzioni personalizzate fornite da terzi.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>From pool ID:
%1</source>
        <translation>Dal pool con ID:
%1</translation>
    </message>
    <message>
        <source>To pool name:
%1</source>
        <translation>Al pool con nome:
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>Al pool con ID:
%1</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Send To</source>
        <translation>Invia a</translation>
    </message>
    <message>
        <source>To (%1)</source>
        <translation>A (%1)</translation>
    </message>
    <message>
        <source>You are approving currency transfer of %1 from %3 to %2 network</source>
        <translation>Stai approvando il trasferimento di valuta di %1 dalla rete %3 alla rete %2</translation>
    </message>
    <message>
        <source>You are transfering %1 from %3 to %2 network</source>
        <translation>Stai trasferendo %1 dalla rete %3 alla rete %2</translation>
    </message>
    <message>
        <source>&lt;br&gt;Approval grants 3rd party access to your funds! </source>
        <translation>&lt;br&gt;L&apos;approvazione concede a terzi l&apos;accesso ai tuoi fondi! </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Attenzione: </translation>
    </message>
    <message>
        <source>You are transfering funds via &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;. Gas limit and gas price was obtained from %1, we suggest you leave them as they are preset.&lt;br&gt;&lt;br&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%3&lt;/font&gt;</source>
        <translation>Stai trasferendo fondi tramite &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; con URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;. Gas limit e gas price sono stati ottenuti da %1, ti consigliamo di lasciarli come preimpostati.&lt;br&gt;&lt;br&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%3&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>Fondi insufficienti per questa transazione.</translation>
    </message>
    <message>
        <source>You must withdraw the awards before unregistering!</source>
        <translation>Devi prelevare le ricompense prima di annullare la registrazione!</translation>
    </message>
    <message>
        <source>ERROR: UNKNOWN ACTION</source>
        <translation>ERRORE: AZIONE SCONOSCIUTA</translation>
    </message>
    <message>
        <source>Cannot create wallet</source>
        <translation>Impossibile creare il wallet</translation>
    </message>
    <message>
        <source>Destination wallet does not exist. You are not sending enough funds to pay for creation of the destination wallet! Send at least %1 %2.</source>
        <translation>Il wallet di destinazione non esiste. Non stai inviando fondi sufficienti a pagare la creazione del wallet di destinazione! Invia almeno %1 %2.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot create token wallet</source>
        <translation>Impossibile creare il wallet del token</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. You don&apos;t have enough funds in your %2 wallet to pay for destination token wallet creation! This would cost %1 %2.</source>
        <translation>Il wallet del token di destinazione non esiste. Non hai fondi sufficienti nel tuo wallet %2 per pagare la creazione del wallet del token di destinazione! Costerebbe %1 %2.</translation>
    </message>
    <message>
        <source>Create token wallet?</source>
        <translation>Creare il wallet del token?</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional %1 %2.</source>
        <translation>Il wallet del token di destinazione non esiste. Vuoi pagare la creazione del wallet del token di destinazione? Ti costerà ulteriori %1 %2.</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist and can not be created because you entered a token address for destination.</source>
        <translation>Il wallet del token di destinazione non esiste e non può essere creato perché hai inserito un indirizzo del token come destinazione.</translation>
    </message>
    <message>
        <source>You are attempting to send to an account that doesn&apos;t exist. </source>
        <translation>Stai cercando di inviare a un account che non esiste. </translation>
    </message>
    <message>
        <source>Would you like to create it?</source>
        <translation>Vuoi crearlo?</translation>
    </message>
    <message>
        <source>Would you like to pay for its creation? This will cost you an additional %1 %2.</source>
        <translation>Vuoi pagarne la creazione? Ti costerà ulteriori %1 %2.</translation>
    </message>
    <message>
        <source>Would you like to subtract the account creation fee of %1 %2 from the final total automatically?&lt;br&gt;&lt;br&gt;This would make the final send amount:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</source>
        <translation>Vuoi sottrarre automaticamente dal totale finale la commissione di creazione account di %1 %2?&lt;br&gt;&lt;br&gt;L&apos;importo finale inviato sarebbe:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Sending this much would leave you with %1 %2, which is not enough to pay the %3 %2 creation fee.</source>
        <translation>Inviando questo importo ti resterebbero %1 %2, non sufficienti a pagare la commissione di creazione di %3 %2.</translation>
    </message>
    <message>
        <source>Create account?</source>
        <translation>Creare l&apos;account?</translation>
    </message>
    <message>
        <source>Cannot create</source>
        <translation>Impossibile creare</translation>
    </message>
    <message>
        <source>AE_Error</source>
        <translation>AE_Error</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: %1</source>
        <translation>Si è verificato un errore imprevisto. Codice di errore: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The webservice could not be reached or sent an invalid response. Please check our server status page for more information or contact our support if this happens often.</source>
        <translation>Impossibile raggiungere il servizio web oppure ha inviato una risposta non valida. Consulta la pagina di stato dei nostri server per maggiori informazioni o contatta l&apos;assistenza se succede spesso.</translation>
    </message>
    <message>
        <source>Please enter a destination address!</source>
        <translation>Inserisci un indirizzo di destinazione!</translation>
    </message>
    <message>
        <source>This address type is not supported.</source>
        <translation>Questo tipo di indirizzo non è supportato.</translation>
    </message>
    <message>
        <source>Destination tag cannot be larger than 4294967295!</source>
        <translation>Il destination tag non può essere maggiore di 4294967295!</translation>
    </message>
    <message>
        <source>Ripple doesn&apos;t allow sending to source address!</source>
        <translation>Ripple non consente di inviare all&apos;indirizzo di origine!</translation>
    </message>
    <message>
        <source>Please enter amount.</source>
        <translation>Inserisci l&apos;importo.</translation>
    </message>
    <message>
        <source>A minimum of 1 %1 fee is needed.</source>
        <translation>È necessaria una commissione minima di 1 %1.</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>Non è un indirizzo %1 valido.</translation>
    </message>
    <message>
        <source>You do not have enough %3 on %1 to pay for the fee. You have: %2 %3</source>
        <translation>Non hai abbastanza %3 su %1 per pagare la commissione. Hai: %2 %3</translation>
    </message>
    <message>
        <source>You do not have enough %1 to pay for this transaction.</source>
        <translation>Non hai abbastanza %1 per pagare questa transazione.</translation>
    </message>
    <message>
        <source>You are sending to an empty %1 account, you need to send at least %2 %1</source>
        <translation>Stai inviando a un account %1 vuoto, devi inviare almeno %2 %1</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: TE_%1</source>
        <translation>Si è verificato un errore imprevisto. Codice di errore: TE_%1</translation>
    </message>
    <message>
        <source>High Transaction Fee!</source>
        <translation>Commissione della transazione elevata!</translation>
    </message>
    <message>
        <source>Unusual fee</source>
        <translation>Commissione insolita</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee below recommended limits, the transaction may be rejected by the network. Are you sure you want to continue?</source>
        <translation>Hai inviato la transazione con una commissione inferiore ai limiti consigliati: la rete potrebbe rifiutarla. Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee far above recommended limits. Your transaction would likely succeed with lower fees. Are you sure you want to continue?</source>
        <translation>Hai inviato la transazione con una commissione molto superiore ai limiti consigliati. Probabilmente la transazione riuscirebbe anche con commissioni più basse. Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact their support and give them this information: Unfunded %1 account - %2 - with minAmount: %3</source>
        <translation>L&apos;exchange ha fornito un account non finanziato con un importo minimo troppo basso per crearlo. Contatta la loro assistenza e fornisci queste informazioni: Unfunded %1 account - %2 - with minAmount: %3</translation>
    </message>
    <message>
        <source>Exchange transaction</source>
        <translation>Transazione di scambio</translation>
    </message>
    <message>
        <source>Please confirm that the exchange transaction details are correct. The exchange-supplied information will be cryptographically verified on your Kettara.</source>
        <translation>Conferma che i dettagli della transazione di scambio siano corretti. Le informazioni fornite dall&apos;exchange verranno verificate crittograficamente sul tuo Kettara.</translation>
    </message>
    <message>
        <source>Transaction timed out.</source>
        <translation>Tempo scaduto per la transazione.</translation>
    </message>
    <message>
        <source>You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?</source>
        <translation>Stai per inviare tutti i fondi. Non potrai più inviare token (pagare le commissioni) da questo wallet. Vuoi continuare?</translation>
    </message>
    <message>
        <source>Total amount in this wallet is too low to perform this action!</source>
        <translation>L&apos;importo totale in questo wallet è troppo basso per eseguire questa azione!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Proceeding will leave your wallet unable to spend rewards. Keep some ADA to maintain access.</source>
        <translation>Procedendo, il tuo wallet non potrà più spendere le ricompense. Conserva un po&apos; di ADA per mantenere l&apos;accesso.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Invio in corso</translation>
    </message>
    <message>
        <source>The transaction is being sent to the blockchain. Please wait...</source>
        <translation>La transazione viene inviata alla blockchain. Attendi...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Original transaction already confirmed, speedup not possible!</source>
        <translation>Transazione originale già confermata, accelerazione non possibile!</translation>
    </message>
    <message>
        <source>Speedup fee too low!</source>
        <translation>Commissione di accelerazione troppo bassa!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>Transazione inviata!</translation>
    </message>
    <message>
        <source>KYC required</source>
        <translation>KYC richiesto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.&lt;br&gt;&lt;br&gt;Please send an email with the following information:&lt;br&gt;&lt;br&gt;&lt;b&gt;Transaction ID&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;To&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;and you will be contacted by the exchange staff.</source>
        <translation>Questa transazione è trattenuta dall&apos;exchange, che ti chiede di inviare dati personali per verificare la tua identità.&lt;br&gt;&lt;br&gt;Invia un&apos;email con le seguenti informazioni:&lt;br&gt;&lt;br&gt;&lt;b&gt;ID transazione&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;A&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;e verrai contattato dal personale dell&apos;exchange.</translation>
    </message>
    <message>
        <source>Exchange ID: %1</source>
        <translation>ID dello scambio: %1</translation>
    </message>
    <message>
        <source>Hello,

I would like to verify my identity for the transaction: %1</source>
        <translation>Salve,

vorrei verificare la mia identità per la transazione: %1</translation>
    </message>
    <message>
        <source>Enter a gas price above 0: the network&apos;s gas prices could not be fetched.</source>
        <translation>Inserisci un gas price maggiore di 0: non è stato possibile recuperare i gas price della rete.</translation>
    </message>
    <message>
        <source>Enter a fee above 0: the network&apos;s fees could not be fetched.</source>
        <translation>Inserisci una commissione maggiore di 0: non è stato possibile recuperare le commissioni della rete.</translation>
    </message>
    <message>
        <source>Enter a gas price above 0.</source>
        <translation>Inserisci un gas price maggiore di 0.</translation>
    </message>
    <message>
        <source>Enter a fee above 0.</source>
        <translation>Inserisci una commissione maggiore di 0.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices are still being fetched. Confirm once they are shown, or enter a gas price of your own in manual mode.</source>
        <translation>I gas price della rete sono ancora in fase di recupero. Conferma quando vengono mostrati, oppure inserisci un tuo gas price in modalità manuale.</translation>
    </message>
    <message>
        <source>The network&apos;s fees are still being fetched. Confirm once they are shown, or enter a fee of your own in manual mode.</source>
        <translation>Le commissioni della rete sono ancora in fase di recupero. Conferma quando vengono mostrate, oppure inserisci una tua commissione in modalità manuale.</translation>
    </message>
    <message>
        <source>A speed-up must pay more than the transaction it replaces: enter at least %1 %2.</source>
        <translation>Un&apos;accelerazione deve pagare più della transazione che sostituisce: inserisci almeno %1 %2.</translation>
    </message>
    <message>
        <source>The transaction to speed up was not found: it may have been mined or dropped meanwhile, so nothing was signed.</source>
        <translation>La transazione da accelerare non è stata trovata: potrebbe essere stata inclusa in un blocco o scartata nel frattempo, quindi non è stato firmato nulla.</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees! Are you sure you want to proceed?</source>
        <translation>Questa transazione costerebbe %1 di commissioni! Vuoi davvero procedere?</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees, and the value of what it sends is not known! Are you sure you want to proceed?</source>
        <translation>Questa transazione costerebbe %1 di commissioni e il valore di ciò che invia non è noto! Vuoi davvero procedere?</translation>
    </message>
</context>
<context>
    <name>TotalAmountContainer</name>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Commissione max</translation>
    </message>
    <message>
        <source>Approximate fee</source>
        <translation>Commissione approssimativa</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Commissione</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Additional funds needed:</source>
        <translation>Fondi aggiuntivi necessari:</translation>
    </message>
    <message>
        <source>Sending Cardano (tokens) currently requires %1 to be included in the transaction. This is required by Cardano protocol.</source>
        <translation>L&apos;invio di Cardano (token) richiede attualmente di includere %1 nella transazione. È richiesto dal protocollo Cardano.</translation>
    </message>
    <message>
        <source>Relay fee: </source>
        <translation>Commissione di relay: </translation>
    </message>
    <message>
        <source>Due to the nature of %1 blockchain, transaction fees can change with each block.</source>
        <translation>Per la natura della blockchain %1, le commissioni delle transazioni possono cambiare a ogni blocco.</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsPerson</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIA INDIRIZZO</translation>
    </message>
    <message>
        <source>Confirmed transaction</source>
        <translation>Transazione confermata</translation>
    </message>
    <message>
        <source>Rejected transaction</source>
        <translation>Transazione rifiutata</translation>
    </message>
    <message>
        <source>Pending transaction</source>
        <translation>Transazione in sospeso</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>COPIATO!</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>Stai per copiare l&apos;indirizzo del wallet bounty di Kettara. NON devi inviare fondi a questo indirizzo!</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>QUESTO È IL WALLET BOUNTY DI KETTARA. NON INVIARE FONDI A QUESTO INDIRIZZO: </translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Mittente</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Indirizzo del contratto</translation>
    </message>
    <message>
        <source>Replaced by another transaction of the same nonce: nothing was paid</source>
        <translation>Sostituita da un’altra transazione con lo stesso nonce: non è stato pagato nulla</translation>
    </message>
    <message>
        <source>Not sent: the network does not have this transaction, so nothing was paid</source>
        <translation>Non inviata: la rete non ha questa transazione, quindi non è stato pagato nulla</translation>
    </message>
    <message>
        <source>Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells</source>
        <translation>Non si sa se è stata inviata: la sua trasmissione non ha avuto risposta. Si chiede alla rete finché non risponde</translation>
    </message>
    <message>
        <source>Waits for nonce %1 of this account, which the network does not have: the next send takes it</source>
        <translation>Attende il nonce %1 di questo conto, che la rete non ha: il prossimo invio lo prende</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsTxHash</name>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Clicca qui per copiare l&apos;ID della transazione</translation>
    </message>
    <message>
        <source>Receiver transaction ID</source>
        <translation>ID transazione del destinatario</translation>
    </message>
    <message>
        <source>Sender transaction ID</source>
        <translation>ID transazione del mittente</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copiato!</translation>
    </message>
</context>
<context>
    <name>TransactionFeeSlider</name>
    <message>
        <source>This currency has a fixed fee %1 %2 per transaction.</source>
        <translation>Questa valuta ha una commissione fissa di %1 %2 per transazione.</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Gas price</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Mancia della transazione</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Commissione della transazione</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Attiva la modalità avanzata per usare questa funzione.</translation>
    </message>
    <message>
        <source>Switch to manual fees</source>
        <translation>Passa alle commissioni manuali</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Only level</source>
        <translation>Unico livello</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Commissione fissa</translation>
    </message>
</context>
<context>
    <name>TransactionGenerator</name>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>Transazione inviata!</translation>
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
        <translation>ID NFT: </translation>
    </message>
    <message>
        <source>UNDEFINED</source>
        <translation>NON DEFINITO</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>SCAMBIO DI %1 IN CORSO</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>SCAMBIATI %1 IN %2</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>SCAMBIO DI %1 RIMBORSATO</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>CLICCA QUI - VERIFICA DELL&apos;EXCHANGE RICHIESTA</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>TOKEN INVIATO</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>TOKEN RICEVUTO</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>INVIATO</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>RICEVUTO</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CREA ACCOUNT</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>REGISTRA INDIRIZZO</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>ANNULLA REGISTRAZIONE INDIRIZZO</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>DELEGA AL POOL</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>AZIONE DRep</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>APPROVATO PER IL TRASFERIMENTO</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRASFERIMENTO IN USCITA</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>NFT INVIATO</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>NFT RICEVUTO</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>SCAMBIO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>SCONOSCIUTO</translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Accelera la transazione %1</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Accelera</translation>
    </message>
    <message>
        <source>Exchange verification of transaction %1</source>
        <translation>Verifica dell&apos;exchange per la transazione %1</translation>
    </message>
    <message>
        <source>Transaction ID: %1</source>
        <translation>ID transazione: %1</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>Questa transazione è trattenuta dall&apos;exchange, che ti chiede di inviare dati personali per verificare la tua identità.</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Invia un&apos;email con le seguenti informazioni:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID transazione&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;A&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>e verrai contattato dal personale dell&apos;exchange.</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>KYC richiesto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Transaction List</source>
        <translation>Elenco transazioni</translation>
    </message>
    <message>
        <source>Click to show transactions</source>
        <translation>Clicca per mostrare le transazioni</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>Non è possibile mostrare transazioni per questo tipo di wallet, ma invio, ricezione e saldi restano disponibili. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Clicca qui per saperne di più.</translation>
    </message>
    <message>
        <source>Transaction was rejected</source>
        <translation>La transazione è stata rifiutata</translation>
    </message>
    <message>
        <source>Transaction is pending</source>
        <translation>La transazione è in sospeso</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Accelera la transazione pagando commissioni più alte</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Mostra dettagli</translation>
    </message>
    <message>
        <source>TxHash</source>
        <translation>TxHash</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Commissione</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Elenco delle transazioni fornito da %1</translation>
    </message>
    <message>
        <source>Replaced by another transaction of the same nonce: nothing was paid</source>
        <translation>Sostituita da un’altra transazione con lo stesso nonce: non è stato pagato nulla</translation>
    </message>
    <message>
        <source>Not sent: the network does not have this transaction, so nothing was paid</source>
        <translation>Non inviata: la rete non ha questa transazione, quindi non è stato pagato nulla</translation>
    </message>
    <message>
        <source>Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells</source>
        <translation>Non si sa se è stata inviata: la sua trasmissione non ha avuto risposta. Si chiede alla rete finché non risponde</translation>
    </message>
    <message>
        <source>Waits for nonce %1 of this account, which the network does not have: the next send takes it</source>
        <translation>Attende il nonce %1 di questo conto, che la rete non ha: il prossimo invio lo prende</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NON PAGATA</translation>
    </message>
</context>
<context>
    <name>TutorialManager</name>
    <message>
        <source>WELCOME</source>
        <translation>BENVENUTO</translation>
    </message>
    <message>
        <source>Thank you for your purchase of Kettara.&lt;br&gt;&lt;br&gt; This tutorial will introduce you to the basic safety requirements for your Kettara crypto wallet. Kettara has many security features and one of the most fundamental is the &lt;b&gt;Global&lt;/b&gt; password and pin. This password and pin is used to lock/encrypt the entire device.</source>
        <translation>Grazie per aver acquistato Kettara.&lt;br&gt;&lt;br&gt; Questo tutorial ti illustrerà i requisiti di sicurezza di base del tuo wallet di criptovalute Kettara. Kettara ha molte funzioni di sicurezza e una delle più importanti è la password e il PIN &lt;b&gt;globali&lt;/b&gt;. Questa password e questo PIN servono a bloccare/crittografare l&apos;intero dispositivo.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SICUREZZA</translation>
    </message>
    <message>
        <source>Make sure you choose a long and secure password and pin combination. Both ensure that all your crypto wallets are protected.&lt;br&gt;&lt;br&gt; For additional security you will have an option to specify an additional password and pin individual to every wallet. Only when the device password and pin and optionally wallet password and pin are entered correctly will you have access to your crypto wallets.&lt;br&gt;&lt;br&gt;&lt;b&gt;MAKE SURE TO CHOOSE A GOOD DEVICE AND WALLET PASSWORD AND PIN AND REMEMBER THEM!&lt;br&gt;&lt;br&gt; WITHOUT THEM NO RECOVERY IS POSSIBLE! &lt;br&gt;&lt;/b&gt;&lt;br&gt;For tips on password and pin &lt;a href=&quot;%1&quot;&gt;CLICK HERE&lt;/a&gt;.</source>
        <translation>Assicurati di scegliere una combinazione di password e PIN lunga e sicura. Entrambi garantiscono la protezione di tutti i tuoi wallet di criptovalute.&lt;br&gt;&lt;br&gt; Per una maggiore sicurezza potrai specificare una password e un PIN aggiuntivi per ogni singolo wallet. Solo inserendo correttamente password e PIN del dispositivo ed eventualmente password e PIN del wallet avrai accesso ai tuoi wallet di criptovalute.&lt;br&gt;&lt;br&gt;&lt;b&gt;SCEGLI UNA BUONA PASSWORD E UN BUON PIN PER DISPOSITIVO E WALLET E RICORDALI!&lt;br&gt;&lt;br&gt; SENZA DI ESSI NON È POSSIBILE ALCUN RECUPERO! &lt;br&gt;&lt;/b&gt;&lt;br&gt;Per consigli su password e PIN &lt;a href=&quot;%1&quot;&gt;CLICCA QUI&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Set global password and PIN</source>
        <translation>Imposta password e PIN globali</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>You disconnected the device being configured.</source>
        <translation>Hai scollegato il dispositivo in configurazione.</translation>
    </message>
    <message>
        <source>Device already set up</source>
        <translation>Dispositivo già configurato</translation>
    </message>
    <message>
        <source>This device already has a global password and PIN. Enter that password here and the PIN on the device to unlock it.</source>
        <translation>Questo dispositivo ha già una password e un PIN globali. Inserisci qui quella password e il PIN sul dispositivo per sbloccarlo.</translation>
    </message>
</context>
<context>
    <name>UnlockedScreen</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release!</source>
        <translation>Kettara sta abbandonando il supporto EOS e lo rimuoverà nella prossima versione!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Devi prima attivare WalletConnect in &quot;Impostazioni/Impostazioni applicazione/Preferenze&quot;!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portafoglio</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricevi</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acquista</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Scambia</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>I miei NFT</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Aggiungi wallet</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Export to mobile</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Su mobile</translation>
    </message>
    <message>
        <source>Not backed up</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Senza backup</translation>
    </message>
    <message>
        <source>Backed up</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Con backup</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Errore del certificato</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Limite di richieste API raggiunto</translation>
    </message>
    <message>
        <source>### Networks with issues:</source>
        <translation>### Reti con problemi:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Click here to view all transactions</source>
        <translation>Clicca qui per vedere tutte le transazioni</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?</source>
        <translation>Stai cercando di aprire un link WalletConnect da una pagina web, ma hai del lavoro non terminato aperto. Vuoi chiudere le finestre attive e avviare WalletConnect?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Your firmware is up to date.</source>
        <translation>Il firmware è aggiornato.</translation>
    </message>
    <message>
        <source>Backed up?</source>
        <translation>Backup eseguito?</translation>
    </message>
    <message>
        <source>Before proceeding you should confirm that your backup is recent.</source>
        <translation>Prima di procedere dovresti confermare che il backup è recente.</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Aggiornamento in corso</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Controlla il dispositivo per ulteriori istruzioni.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Controllo aggiornamenti non riuscito</translation>
    </message>
    <message>
        <source>Update status: %1</source>
        <translation>Stato aggiornamento: %1</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Firmware updated</source>
        <translation>Firmware aggiornato</translation>
    </message>
    <message>
        <source>Your device is now updated.</source>
        <translation>Il dispositivo è ora aggiornato.</translation>
    </message>
    <message>
        <source>Your software is up to date.</source>
        <translation>Il software è aggiornato.</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Controllo aggiornamenti non riuscito</translation>
    </message>
    <message>
        <source>Update Status: %1</source>
        <translation>Stato aggiornamento: %1</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>COPIED!</source>
        <translation>COPIATO!</translation>
    </message>
    <message>
        <source>This wallet is</source>
        <translation>Questo wallet è</translation>
    </message>
    <message>
        <source>secure!</source>
        <translation>sicuro!</translation>
    </message>
    <message>
        <source>NOT secure!</source>
        <translation>NON sicuro!</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFT</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Rivela chiave privata</translation>
    </message>
    <message>
        <source>Click here to edit wallet name</source>
        <translation>Clicca qui per modificare il nome del wallet</translation>
    </message>
    <message>
        <source>Click here to copy account name</source>
        <translation>Clicca qui per copiare il nome dell&apos;account</translation>
    </message>
    <message>
        <source>Click here to copy address</source>
        <translation>Clicca qui per copiare l&apos;indirizzo</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>INVIA</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>Non hai fondi sufficienti in questo wallet per eseguire questa azione</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>SCAMBIA</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>RICEVI</translation>
    </message>
</context>
<context>
    <name>WalletConnect2</name>
    <message>
        <source>Connection to the WalletConnect relay lost</source>
        <translation>Connessione al relay WalletConnect persa</translation>
    </message>
    <message>
        <source>Required currency %1 is not enabled</source>
        <translation>La valuta richiesta %1 non è attivata</translation>
    </message>
    <message>
        <source>No wallets for required currency %1</source>
        <translation>Nessun wallet per la valuta richiesta %1</translation>
    </message>
    <message>
        <source>Connection request contains an unknown currency</source>
        <translation>La richiesta di connessione contiene una valuta sconosciuta</translation>
    </message>
    <message>
        <source>Remote server doesn&apos;t support proposed wallets</source>
        <translation>Il server remoto non supporta i wallet proposti</translation>
    </message>
</context>
<context>
    <name>WalletConnectBase</name>
    <message>
        <source>Error decoding transaction data</source>
        <translation>Errore nella decodifica dei dati della transazione</translation>
    </message>
</context>
<context>
    <name>WalletSubMenu</name>
    <message>
        <source>Device action required</source>
        <translation>Azione richiesta sul dispositivo</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Revealing the private key for this wallet will mark it as unsecure permanently. For maximum security we recommend creating a new secure wallet.</source>
        <translation>Rivelare la chiave privata di questo wallet lo contrassegnerà per sempre come non sicuro. Per la massima sicurezza ti consigliamo di creare un nuovo wallet sicuro.</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Password del wallet:</translation>
    </message>
    <message>
        <source>To reveal the private key of this wallet you will need to enter its password.</source>
        <translation>Per rivelare la chiave privata di questo wallet dovrai inserirne la password.</translation>
    </message>
    <message>
        <source>REVEAL WALLET</source>
        <translation>RIVELA WALLET</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to reveal the private key of the wallet.</source>
        <translation>Inserisci il PIN del wallet sul tuo Kettara per rivelare la chiave privata del wallet.</translation>
    </message>
    <message>
        <source>Manage NFTs</source>
        <translation>Gestisci NFT</translation>
    </message>
    <message>
        <source>Staking (no Shelley funds available)</source>
        <translation>Staking (nessun fondo Shelley disponibile)</translation>
    </message>
    <message>
        <source>Staking</source>
        <translation>Staking</translation>
    </message>
    <message>
        <source>Staking (busy)</source>
        <translation>Staking (occupato)</translation>
    </message>
    <message>
        <source>Pool details</source>
        <translation>Dettagli del pool</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delega</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Nessuno stake pool disponibile! Riprova più tardi.</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Annulla registrazione</translation>
    </message>
    <message>
        <source>You must withdraw rewards first.</source>
        <translation>Devi prima prelevare le ricompense.</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Preleva ricompense</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Governance</translation>
    </message>
    <message>
        <source>Abstain from voting</source>
        <translation>Astieniti dal voto</translation>
    </message>
    <message>
        <source>✔ Abstain from voting</source>
        <translation>✔ Astieniti dal voto</translation>
    </message>
    <message>
        <source>You must register staking address first.</source>
        <translation>Devi prima registrare l&apos;indirizzo di staking.</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Voto di sfiducia</translation>
    </message>
    <message>
        <source>✔ No confidence vote</source>
        <translation>✔ Voto di sfiducia</translation>
    </message>
    <message>
        <source>✔ Delegate to DRep</source>
        <translation>✔ Delega al DRep</translation>
    </message>
    <message>
        <source>Delegate to DRep</source>
        <translation>Delega al DRep</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>Dettagli DRep</translation>
    </message>
    <message>
        <source>Open parent wallet</source>
        <translation>Apri wallet principale</translation>
    </message>
    <message>
        <source>Enable %1 to enable this button</source>
        <translation>Attiva %1 per attivare questo pulsante</translation>
    </message>
    <message>
        <source>Copy to network</source>
        <translation>Copia su rete</translation>
    </message>
    <message>
        <source>Transfer out</source>
        <translation>Trasferisci in uscita</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in Settings/Preferences first!</source>
        <translation>Devi prima attivare WalletConnect in Impostazioni/Preferenze!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Turn on WalletConnect to use this feature.</source>
        <translation>Attiva WalletConnect per usare questa funzione.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Password del wallet</translation>
    </message>
    <message>
        <source>Changing Wallet Password for %1
%2</source>
        <translation>Modifica della password del wallet per %1
%2</translation>
    </message>
    <message>
        <source>Transaction list</source>
        <translation>Elenco transazioni</translation>
    </message>
    <message>
        <source>Show wallet</source>
        <translation>Mostra wallet</translation>
    </message>
    <message>
        <source>Hide wallet</source>
        <translation>Nascondi wallet</translation>
    </message>
    <message>
        <source>The wallet&apos;s visibility could not be changed.</source>
        <translation>Impossibile modificare la visibilità del wallet.</translation>
    </message>
    <message>
        <source>Are you sure you want to hide this wallet?</source>
        <translation>Vuoi davvero nascondere questo wallet?</translation>
    </message>
    <message>
        <source>Secure now</source>
        <translation>Proteggi ora</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Rinomina wallet</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>Firma messaggio</translation>
    </message>
    <message>
        <source>Your firmware is too old and should be updated immediately!</source>
        <translation>Il firmware è troppo vecchio e deve essere aggiornato subito!</translation>
    </message>
    <message>
        <source>To sign message with this wallet you will need to enter its password.</source>
        <translation>Per firmare un messaggio con questo wallet dovrai inserirne la password.</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to sign the data.</source>
        <translation>Inserisci il PIN del wallet sul tuo Kettara per firmare i dati.</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Rivela chiave privata</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Verifica wallet</translation>
    </message>
    <message>
        <source>Wallet password: </source>
        <translation>Password del wallet: </translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Inserisci la password per verificare che password e PIN del wallet siano corretti.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: %1&lt;br&gt;</source>
        <translation>Indirizzo del wallet: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet name: %2</source>
        <translation>Nome del wallet: %2</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Inserisci il PIN del wallet sul tuo Kettara per verificare password e PIN del wallet.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>OPERAZIONE RIUSCITA</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>Sia il PIN sia la password del wallet sono corretti.</translation>
    </message>
    <message>
        <source>Detect tokens</source>
        <translation>Rileva token</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definizioni dei token personalizzati</translation>
    </message>
    <message>
        <source>No new custom token definitions were found for this wallet.</source>
        <translation>Non sono state trovate nuove definizioni di token personalizzati per questo wallet.</translation>
    </message>
    <message>
        <source>Erase wallet</source>
        <translation>Cancella wallet</translation>
    </message>
    <message>
        <source> THERE IS NO WAY TO UNDO THIS OPERATION UNLESS YOU HAVE A BACKUP!</source>
        <translation> NON C&apos;È MODO DI ANNULLARE QUESTA OPERAZIONE SE NON HAI UN BACKUP!</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO DELETE THIS WALLET?</source>
        <translation>SEI ASSOLUTAMENTE SICURO DI VOLER ELIMINARE QUESTO WALLET?</translation>
    </message>
    <message>
        <source>To erase this wallet you will need to enter its password</source>
        <translation>Per cancellare questo wallet dovrai inserirne la password</translation>
    </message>
    <message>
        <source>ERASE WALLET</source>
        <translation>CANCELLA WALLET</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to erase the wallet.</source>
        <translation>Inserisci il PIN del wallet sul tuo Kettara per cancellare il wallet.</translation>
    </message>
    <message>
        <source>DELETING THIS WALLET WILL ALSO MEAN YOU WILL LOSE ACCESS TO ANY %1 TOKENS THAT ARE TIED TO THE FOLLOWING WALLET:</source>
        <translation>ELIMINANDO QUESTO WALLET PERDERAI ANCHE L&apos;ACCESSO A TUTTI I TOKEN %1 LEGATI AL SEGUENTE WALLET:</translation>
    </message>
</context>
<context>
    <name>WalletsListView</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIA INDIRIZZO</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>COPIATO!</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFT</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>INVIA</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>Non hai fondi sufficienti in questo wallet per eseguire questa azione</translation>
    </message>
    <message>
        <source>No fiat exchange is available for this currency and you do not have enough to exchange it.</source>
        <translation>Per questa valuta non è disponibile alcuno scambio in fiat e non ne hai abbastanza per scambiarla.</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>SCAMBIA</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Rivela chiave privata</translation>
    </message>
</context>
<context>
    <name>Watermark</name>
    <message>
        <source>VIEW ONLY MODE</source>
        <translation>MODALITÀ SOLA LETTURA</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>The place is not a file on this computer</source>
        <translation>Il percorso non è un file su questo computer</translation>
    </message>
    <message>
        <source>No space left on the device</source>
        <translation>Spazio esaurito sul dispositivo</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>La cartella è di sola lettura</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>La cartella non esiste</translation>
    </message>
    <message>
        <source>The file is too large for the device</source>
        <translation>Il file è troppo grande per il dispositivo</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Il file è di sola lettura</translation>
    </message>
    <message>
        <source>The file belongs to another user</source>
        <translation>Il file appartiene a un altro utente</translation>
    </message>
    <message>
        <source>The links to the file lead round in a circle or are too many</source>
        <translation>I collegamenti al file girano in tondo o sono troppi</translation>
    </message>
</context>
<context>
    <name>walletRules</name>
    <message>
        <source>Fetching exchange data, please wait...</source>
        <translation>Recupero dei dati di scambio, attendi...</translation>
    </message>
    <message>
        <source>No pairs are available for %1</source>
        <translation>Nessuna coppia disponibile per %1</translation>
    </message>
    <message>
        <source>Stake redelegated to pool with ID %1</source>
        <translation>Stake ridelegato al pool con ID %1</translation>
    </message>
    <message>
        <source>Stake delegated to pool with ID %1</source>
        <translation>Stake delegato al pool con ID %1</translation>
    </message>
    <message>
        <source>To be able to spend rewards you must perform a Staking-&gt;Governance action!</source>
        <translation>Per poter spendere le ricompense devi eseguire un&apos;azione Staking-&gt;Governance!</translation>
    </message>
    <message>
        <source>Delegated to DRep ID %1</source>
        <translation>Delegato al DRep con ID %1</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address.</source>
        <translation>Ci sono %1 ADA in input di tipo Byron: questo importo non conta per le ricompense di delega. Puoi correggerlo inviando tutti i fondi a un indirizzo di tipo Shelley.</translation>
    </message>
    <message>
        <source>Staking rewards amount: </source>
        <translation>Importo delle ricompense di staking: </translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>Stai per copiare l&apos;indirizzo del wallet bounty di Kettara. NON devi inviare fondi a questo indirizzo!</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %2 to the wallet:</source>
        <translation>Il wallet principale di tipo %1 di questo wallet non contiene fondi sufficienti per inviare questo token. Invia un po&apos; di %2 al wallet:</translation>
    </message>
    <message>
        <source>For more information please consult </source>
        <translation>Per maggiori informazioni consulta </translation>
    </message>
    <message>
        <source>this article</source>
        <translation>questo articolo</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>Il wallet principale di tipo %1 di questo wallet non contiene fondi sufficienti per inviare questo token. Invia un po&apos; di %1 al wallet:</translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>Per maggiori informazioni consulta %1</translation>
    </message>
</context>
</TS>
