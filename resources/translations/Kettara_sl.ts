<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>AddressList</name>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Kettara</source>
        <translation>Potrdite novo ime denarnice na napravi Kettara</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Ni razpoložljivih bazenov za zastavljanje. Poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFORMACIJA</translation>
    </message>
    <message>
        <source>%2 is a token on %1 network. You will create a wallet on the %1 network, which is usable for %3 and all %1 tokens.&lt;br&gt;</source>
        <translation>%2 je žeton v omrežju %1. Ustvarili boste denarnico v omrežju %1, ki jo lahko uporabljate za %3 in vse žetone omrežja %1.&lt;br&gt;</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEŠNO</translation>
    </message>
    <message>
        <source>Wallet info successfully changed.</source>
        <translation>Podatki o denarnici so bili uspešno spremenjeni.</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Brisanje ni uspelo</translation>
    </message>
    <message>
        <source>Wallet erased</source>
        <translation>Denarnica je izbrisana</translation>
    </message>
    <message>
        <source>The wallet was successfully erased</source>
        <translation>Denarnica je bila uspešno izbrisana</translation>
    </message>
    <message>
        <source>Reveal failed</source>
        <translation>Razkritje ni uspelo</translation>
    </message>
    <message>
        <source>Cannot reveal private key, please read the support article </source>
        <translation>Zasebnega ključa ni mogoče razkriti. Preberite članek podpore </translation>
    </message>
    <message>
        <source>here</source>
        <translation>tukaj</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> za več informacij.</translation>
    </message>
    <message>
        <source>Reveal success</source>
        <translation>Razkritje je uspelo</translation>
    </message>
    <message>
        <source>The wallet private key was revealed successfully. The wallet is now marked as unsecure.</source>
        <translation>Zasebni ključ denarnice je bil uspešno razkrit. Denarnica je zdaj označena kot nezavarovana.</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Odstrani iz priljubljenih</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Dodaj med priljubljene</translation>
    </message>
    <message>
        <source>Manage all %1 NFTs</source>
        <translation>Upravljaj vse NFT-je %1</translation>
    </message>
    <message>
        <source>Stake pools</source>
        <translation>Bazeni za zastavljanje</translation>
    </message>
    <message>
        <source>DReps</source>
        <translation>DRep-i</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Dodaj novo denarnico</translation>
    </message>
    <message>
        <source>Manage wallets</source>
        <translation>Upravljaj denarnice</translation>
    </message>
</context>
<context>
    <name>AddressListStatistic</name>
    <message>
        <source>USED / TOTAL</source>
        <translation>UPORABLJENO / SKUPAJ</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>Izbrane teme »%1« ni bilo mogoče najti. Vrnjena je privzeta tema.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3</source>
        <translation>Tema »%1« vsebuje napako vrste %2 pri lastnosti %3</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>NAPAKA TEME</translation>
    </message>
    <message>
        <source>%1. Reverting theme.</source>
        <translation>%1. Tema je bila ponastavljena.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Notice</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <source>Banners will be hidden until we have something new to show you. You can always re-enable banners in Settings-&gt;Preferences.</source>
        <translation>Pasice bodo skrite, dokler ne bomo imeli za vas kaj novega. Znova jih lahko kadar koli omogočite v razdelku Nastavitve-&gt;Možnosti.</translation>
    </message>
    <message>
        <source>Temporary hide banners. You can re-enable them manually in preferences.</source>
        <translation>Začasno skrij pasice. Znova jih lahko ročno omogočite v nastavitvah.</translation>
    </message>
</context>
<context>
    <name>BigAddressList</name>
    <message>
        <source>Address</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Ime denarnice</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Več</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Znesek</translation>
    </message>
    <message>
        <source>Amount fiat</source>
        <translation>Znesek (fiat)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Dejanja</translation>
    </message>
    <message>
        <source>Wallets</source>
        <translation>Denarnice</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Izbrana vrsta denarnice</translation>
    </message>
    <message>
        <source>Type here to search wallets...</source>
        <translation>Vnesite besedilo za iskanje denarnic ...</translation>
    </message>
</context>
<context>
    <name>BigNFTlist</name>
    <message>
        <source>Name </source>
        <translation>Ime </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Omrežje </translation>
    </message>
    <message>
        <source>NFT Collection</source>
        <translation>Zbirka NFT</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Izbrana vrsta denarnice</translation>
    </message>
    <message>
        <source>Selected wallet</source>
        <translation>Izbrana denarnica</translation>
    </message>
    <message>
        <source>NFTs found</source>
        <translation>Najdeni NFT-ji</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikone</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Seznam</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Razvrsti po</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Omrežje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Group collection</source>
        <translation>Združi zbirke</translation>
    </message>
    <message>
        <source>Type here to search NFTs...</source>
        <translation>Vnesite besedilo za iskanje NFT-jev ...</translation>
    </message>
    <message>
        <source>NFT preview</source>
        <translation>Predogled NFT</translation>
    </message>
    <message>
        <source>Hover over NFT to see a preview here (if available).</source>
        <translation>Za predogled (če je na voljo) premaknite kazalec nad NFT.</translation>
    </message>
</context>
<context>
    <name>BigStakePoolList</name>
    <message>
        <source>Stake Pools</source>
        <translation>Bazeni za zastavljanje</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Izbrana vrsta denarnice</translation>
    </message>
    <message>
        <source>Type here to search stake pools...</source>
        <translation>Vnesite besedilo za iskanje bazenov ...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>Umaknjen</translation>
    </message>
    <message>
        <source>Retiring</source>
        <translation>V umiku</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiven</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Zasičenost</translation>
    </message>
    <message>
        <source>Show empty pools</source>
        <translation>Prikaži prazne bazene</translation>
    </message>
    <message>
        <source>Show saturated pools</source>
        <translation>Prikaži zasičene bazene</translation>
    </message>
    <message>
        <source>ID/HASH</source>
        <translation>ID/HASH</translation>
    </message>
    <message>
        <source>NAME/DESC.</source>
        <translation>IME/OPIS</translation>
    </message>
    <message>
        <source>FIXED COST</source>
        <translation>FIKSNI STROŠEK</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARŽA</translation>
    </message>
    <message>
        <source>SATURATION</source>
        <translation>ZASIČENOST</translation>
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
        <translation>MENJAVA V TEKU</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>ZAMENJANO %1 V %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>MENJAVA POVRNJENA</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>KLIKNITE TUKAJ – POTREBNO JE PREVERJANJE MENJAVE</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>POSLAN ŽETON</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>PREJET ŽETON</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>POSLANO</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>PREJETO</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>USTVARI RAČUN</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRACIJA</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>ODJAVA REGISTRACIJE</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGIRANJE</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>DEJANJE DRep</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>ODOBRITEV</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>PRENOS NAVZVEN</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>POSLAN NFT</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>PREJET NFT</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NEZNANO</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>MENJAVA</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspešno</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>There was an error writing to </source>
        <translation>Napaka pri pisanju v </translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>To transakcijo je zadržala menjalnica. Za preverjanje vaše istovetnosti zahteva osebne podatke.</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Pošljite e-poštno sporočilo z naslednjimi podatki:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID transakcije&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;Za&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>in osebje menjalnice vas bo kontaktiralo.</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>Potrebno je preverjanje KYC</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transakcije</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Izbrana vrsta denarnice</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>Za to vrsto denarnice transakcij ni mogoče prikazati, pošiljanje, prejemanje in stanja pa so še vedno na voljo. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Kliknite tukaj za več informacij.</translation>
    </message>
    <message>
        <source>Type here to search transactions...</source>
        <translation>Vnesite besedilo za iskanje transakcij ...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zaključeno</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>V teku</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Zavrnjeno</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Neželeno</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Vrste</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Poslano</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Prejeto</translation>
    </message>
    <message>
        <source>Network action</source>
        <translation>Dejanje v omrežju</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>Manjka definicija žetona po meri</translation>
    </message>
    <message>
        <source>Select a file to export to</source>
        <translation>Izberite datoteko za izvoz</translation>
    </message>
    <message>
        <source>Comma separated values files (*.csv)</source>
        <translation>Datoteke z vrednostmi, ločenimi z vejico (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Preklicano</translation>
    </message>
    <message>
        <source>Export of transaction data was cancelled.</source>
        <translation>Izvoz podatkov o transakcijah je bil preklican.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>VRSTA</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>ZNESEK</translation>
    </message>
    <message>
        <source>FEE</source>
        <translation>PROVIZIJA</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>OD</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>ZA</translation>
    </message>
    <message>
        <source>TX HASH</source>
        <translation>HASH TX</translation>
    </message>
    <message>
        <source>DATE &amp; TIME</source>
        <translation>DATUM IN ČAS</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Seznam transakcij zagotavlja %1</translation>
    </message>
    <message>
        <source>REPLACED</source>
        <translation>ZAMENJANA</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NI PLAČANA</translation>
    </message>
    <message>
        <source>Transaction data was exported successfully.</source>
        <translation>Podatki o transakcijah so bili uspešno izvoženi.</translation>
    </message>
    <message>
        <source>SENT?</source>
        <translation>POSLANO?</translation>
    </message>
    <message>
        <source>NOT KNOWN</source>
        <translation>NEZNANO</translation>
    </message>
    <message>
        <source>NOT SENT</source>
        <translation>NI POSLANO</translation>
    </message>
</context>
<context>
    <name>CameraSelector</name>
    <message>
        <source>Select camera</source>
        <translation>Izberite kamero</translation>
    </message>
</context>
<context>
    <name>CurrencyAmount</name>
    <message>
        <source>Error(s):</source>
        <translation>Napake:</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Napaka potrdila</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Dosežena omejitev zahtev API</translation>
    </message>
    <message>
        <source>Incomplete data</source>
        <translation>Nepopolni podatki</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznana napaka</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Omrežje %1</translation>
    </message>
    <message>
        <source>Network issues</source>
        <translation>Težave z omrežjem</translation>
    </message>
    <message>
        <source>Click to edit %1 network settings!</source>
        <translation>Kliknite za urejanje nastavitev omrežja %1.</translation>
    </message>
    <message>
        <source>Connection issues, data is %1 %2</source>
        <translation>Težave s povezavo, podatki so %1 %2</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>omejeni</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>nedosegljivi</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/P</translation>
    </message>
    <message>
        <source>Partial amount, not all wallet data is currently available.</source>
        <translation>Delni znesek, vsi podatki denarnice trenutno niso na voljo.</translation>
    </message>
    <message>
        <source>Server not reached</source>
        <translation>Strežnik ni dosegljiv</translation>
    </message>
</context>
<context>
    <name>DReps</name>
    <message>
        <source>Delegated Representatives (DReps)</source>
        <translation>Delegirani predstavniki (DRep-i)</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Izbrana vrsta denarnice</translation>
    </message>
    <message>
        <source>Type here to search ID or name...</source>
        <translation>Vnesite ID ali ime za iskanje ...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiven</translation>
    </message>
    <message>
        <source>ID/Name</source>
        <translation>ID/ime</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moč</translation>
    </message>
</context>
<context>
    <name>DeviceData</name>
    <message>
        <source>The file is larger than %1 MB: it is not a settings file.</source>
        <translation>Datoteka je večja od %1 MB: ni datoteka z nastavitvami.</translation>
    </message>
    <message>
        <source>The file holds a text longer than %1 KB: it is not a settings file.</source>
        <translation>Datoteka vsebuje besedilo, daljše od %1 KB: ni datoteka z nastavitvami.</translation>
    </message>
    <message>
        <source>This file is not a settings file.</source>
        <translation>Ta datoteka ni datoteka z nastavitvami.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Ime datoteke</translation>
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
        <translation>Transakcija je prekinjena</translation>
    </message>
    <message>
        <source>No transaction will be possible because all funds are currently busy or not available.</source>
        <translation>Nobena transakcija ne bo mogoča, ker so vsa sredstva trenutno zasedena ali nedosegljiva.</translation>
    </message>
    <message>
        <source>Cannot deposit %1 %2! Your balance is too low!</source>
        <translation>Pologa %1 %2 ni mogoče izvesti. Vaše stanje je prenizko.</translation>
    </message>
    <message>
        <source>The minimum amount is %1 %2</source>
        <translation>Najmanjši znesek je %1 %2</translation>
    </message>
    <message>
        <source>The maximum amount is %1 %2</source>
        <translation>Največji znesek je %1 %2</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Ta znesek je previsok za ta menjalni par.</translation>
    </message>
    <message>
        <source>Insufficient fee funds in parent wallet</source>
        <translation>V nadrejeni denarnici ni dovolj sredstev za provizijo</translation>
    </message>
    <message>
        <source>Cannot send %1 %2, the minimum amount is %3 %2.</source>
        <translation>%1 %2 ni mogoče poslati, najmanjši znesek je %3 %2.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>Za to transakcijo ni dovolj sredstev.</translation>
    </message>
    <message>
        <source>You currently only have %1 %2 available to send from this wallet.</source>
        <translation>Iz te denarnice lahko trenutno pošljete samo %1 %2.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount.</source>
        <translation>Za ta znesek ni dovolj sredstev.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.

Lower the amount or put additional funds in this wallet.</source>
        <translation>Za to transakcijo ni dovolj sredstev zaradi višjih provizij za pospešitev.

Zmanjšajte znesek ali v to denarnico dodajte sredstva.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount. %1 wallets need to reserve %2 %1.</source>
        <translation>Za ta znesek ni dovolj sredstev. Denarnice %1 morajo imeti rezervo %2 %1.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.</source>
        <translation>Za to transakcijo ni dovolj sredstev zaradi višjih provizij za pospešitev.</translation>
    </message>
    <message>
        <source>Total amount (including current fees) in this wallet is too low for transaction.</source>
        <translation>Skupni znesek (vključno s trenutnimi provizijami) v tej denarnici je za transakcijo prenizek.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>VSE</translation>
    </message>
    <message>
        <source>CONVERT ALL</source>
        <translation>PRETVORI VSE</translation>
    </message>
    <message>
        <source>APPROVE ALL</source>
        <translation>ODOBRI VSE</translation>
    </message>
    <message>
        <source>TRANSFER ALL (APPROVED)</source>
        <translation>PRENESI VSE (ODOBRENO)</translation>
    </message>
    <message>
        <source>TRANSFER ALL</source>
        <translation>PRENESI VSE</translation>
    </message>
    <message>
        <source>SEND ALL</source>
        <translation>POŠLJI VSE</translation>
    </message>
    <message>
        <source>Gas limit must not be empty, enter 21000 or more!</source>
        <translation>Omejitev plina ne sme biti prazna, vnesite 21000 ali več.</translation>
    </message>
    <message>
        <source>Gas limit is too low!</source>
        <translation>Omejitev plina je prenizka.</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Error creating View only device. Error code: %1</source>
        <translation>Napaka pri ustvarjanju naprave samo za ogled. Koda napake: %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspešno</translation>
    </message>
    <message>
        <source>View only device successfully recreated.</source>
        <translation>Naprava samo za ogled je bila uspešno znova ustvarjena.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Kettara removed support for %1. You can still export your private keys to be used with other wallets. &lt;br&gt;&lt;br&gt;More details available </source>
        <translation>Kettara je opustila podporo za %1. Zasebne ključe lahko še vedno izvozite in jih uporabite v drugih denarnicah. &lt;br&gt;&lt;br&gt;Več podrobnosti je na voljo </translation>
    </message>
    <message>
        <source>here</source>
        <translation>tukaj</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Pozor</translation>
    </message>
    <message>
        <source>You are using an unsupported configuration and may encounter issues, please resolve this by updating your %1 to the latest version.</source>
        <translation>Uporabljate nepodprto konfiguracijo in lahko naletite na težave. Odpravite to tako, da posodobite %1 na najnovejšo različico.</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>vdelano programje</translation>
    </message>
    <message>
        <source>application</source>
        <translation>aplikacijo</translation>
    </message>
    <message>
        <source>Unknown currency¸ (-1)</source>
        <translation>Neznana valuta (-1)</translation>
    </message>
    <message>
        <source>our server status page</source>
        <translation>stran s stanjem naših strežnikov</translation>
    </message>
    <message>
        <source>You cancelled the action.</source>
        <translation>Dejanje ste preklicali.</translation>
    </message>
    <message>
        <source>The server could not be reached. Please check your network connection or %1.</source>
        <translation>Strežnika ni bilo mogoče doseči. Preverite omrežno povezavo ali %1.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final CPU limit and has been rejected. Please adjust it.</source>
        <translation>Poslana transakcija bi presegla vašo končno omejitev CPE, zato je bila zavrnjena. Prilagodite jo.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final RAM limit and has been rejected. Please adjust it.</source>
        <translation>Poslana transakcija bi presegla vašo končno omejitev RAM, zato je bila zavrnjena. Prilagodite jo.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final Network limit and has been rejected. Please adjust it.</source>
        <translation>Poslana transakcija bi presegla vašo končno omejitev omrežja, zato je bila zavrnjena. Prilagodite jo.</translation>
    </message>
    <message>
        <source>The EOS node is overloaded, please try this transaction again later.</source>
        <translation>Vozlišče EOS je preobremenjeno, poskusite to transakcijo znova pozneje.</translation>
    </message>
    <message>
        <source>Your Kettara was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt.</source>
        <translation>Vaša naprava Kettara je bila odklopljena med občutljivim postopkom. Takoj jo obnovite iz varnostne kopije! Denarnice lahko manjkajo ali so poškodovane.</translation>
    </message>
    <message>
        <source>Something went wrong while preparing the update. Please check your internet connection and try again or contact support if this persists</source>
        <translation>Pri pripravi posodobitve je prišlo do napake. Preverite internetno povezavo in poskusite znova ali se obrnite na podporo, če se težava ponavlja</translation>
    </message>
    <message>
        <source>The server took too long to respond with the update data. Please try again later.</source>
        <translation>Strežnik se s podatki o posodobitvi ni odzval dovolj hitro. Poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>You cancelled the update download.</source>
        <translation>Prenos posodobitve ste preklicali.</translation>
    </message>
    <message>
        <source>Something went wrong while downloading the update. Please try again later or contact support if this persists.</source>
        <translation>Pri prenosu posodobitve je prišlo do napake. Poskusite znova pozneje ali se obrnite na podporo, če se težava ponavlja.</translation>
    </message>
    <message>
        <source>There was and error while restoring from the backup. Please check the SD card.</source>
        <translation>Pri obnovi iz varnostne kopije je prišlo do napake. Preverite kartico SD.</translation>
    </message>
    <message>
        <source>Your device is behaving maliciously, please do not continue using it and follow the instructions on </source>
        <translation>Vaša naprava se vede zlonamerno. Ne uporabljajte je več in sledite navodilom na </translation>
    </message>
    <message>
        <source> this webpage</source>
        <translation> tej spletni strani</translation>
    </message>
    <message>
        <source>The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete.</source>
        <translation>Transakcija je bila zavrnjena zaradi dvojne porabe. Počakati morate, da se prejšnja transakcija zaključi.</translation>
    </message>
    <message>
        <source>Gas limit and/or Gas price is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>Omejitev plina in/ali cena plina je prenizka. Transakcija je bila zavrnjena, vaša sredstva so nedotaknjena.</translation>
    </message>
    <message>
        <source>The transaction fee is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>Provizija za transakcijo je prenizka. Transakcija je bila zavrnjena, vaša sredstva so nedotaknjena.</translation>
    </message>
    <message>
        <source>The transaction was rejected for insufficient funds, your funds are untouched.</source>
        <translation>Transakcija je bila zavrnjena zaradi nezadostnih sredstev, vaša sredstva so nedotaknjena.</translation>
    </message>
    <message>
        <source>You are sending more than is available.</source>
        <translation>Pošiljate več, kot je na voljo.</translation>
    </message>
    <message>
        <source>Destination tag is required.</source>
        <translation>Ciljna oznaka je obvezna.</translation>
    </message>
    <message>
        <source>A wallet with that private key already exists!</source>
        <translation>Denarnica s tem zasebnim ključem že obstaja.</translation>
    </message>
    <message>
        <source>The SD card could not be found. Please check that the SD card is properly inserted.</source>
        <translation>Kartice SD ni bilo mogoče najti. Preverite, ali je kartica SD pravilno vstavljena.</translation>
    </message>
    <message>
        <source>Error creating backup. Your SD card might be damaged or corrupted.</source>
        <translation>Napaka pri ustvarjanju varnostne kopije. Kartica SD je morda poškodovana.</translation>
    </message>
    <message>
        <source>Error creating backup. Kettara cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32.</source>
        <translation>Napaka pri ustvarjanju varnostne kopije. Kettara ne more pisati na kartico SD, ker ni pravilno formatirana. Poskusite z drugo kartico SD ali jo znova formatirajte v FAT32.</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.</source>
        <translation>Ta znesek je previsok za ta menjalni par. Poskusite znova z nižjim zneskom ali se obrnite na podporo menjalnice.</translation>
    </message>
    <message>
        <source>The exchange could could not be reached, please try again later.</source>
        <translation>Menjalnice ni bilo mogoče doseči, poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>The wallet password or PIN was incorrect.</source>
        <translation>Geslo ali PIN denarnice je bil napačen.</translation>
    </message>
    <message>
        <source>The SD card was removed during the operation.</source>
        <translation>Kartica SD je bila med postopkom odstranjena.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because the original transaction has already successfully completed.</source>
        <translation>Transakcije za pospešitev ni mogoče ustvariti, ker se je prvotna transakcija že uspešno zaključila.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because of missing data. Try again in a couple of minutes.</source>
        <translation>Transakcije za pospešitev ni mogoče ustvariti zaradi manjkajočih podatkov. Poskusite znova čez nekaj minut.</translation>
    </message>
    <message>
        <source>This amount is too high for this transaction, please try again with a lower amount.</source>
        <translation>Ta znesek je za to transakcijo previsok, poskusite znova z nižjim zneskom.</translation>
    </message>
    <message>
        <source>Wrong parameters!</source>
        <translation>Napačni parametri.</translation>
    </message>
    <message>
        <source>You cancelled the action on your device.</source>
        <translation>Dejanje ste preklicali na napravi.</translation>
    </message>
    <message>
        <source>There was an error when copying your wallet (id: %1)</source>
        <translation>Pri kopiranju vaše denarnice je prišlo do napake (ID: %1)</translation>
    </message>
    <message>
        <source>You took too long to confirm the action on your device.</source>
        <translation>Dejanja na napravi niste potrdili pravočasno.</translation>
    </message>
    <message>
        <source>Device didn&apos;t respond in time.</source>
        <translation>Naprava se ni pravočasno odzvala.</translation>
    </message>
    <message>
        <source>Wrong password or PIN. Please try again.</source>
        <translation>Napačno geslo ali PIN. Poskusite znova.</translation>
    </message>
    <message>
        <source>Internal Error. Please contact support and tell them what you were doing and give them this information: %1 0x%2</source>
        <translation>Notranja napaka. Obrnite se na podporo, povejte, kaj ste počeli, in posredujte te podatke: %1 0x%2</translation>
    </message>
    <message>
        <source>CRITICAL ALERT</source>
        <translation>KRITIČNO OPOZORILO</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>OPOZORILO</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFORMACIJA</translation>
    </message>
    <message>
        <source>I ACKNOWLEDGE</source>
        <translation>RAZUMEM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Združljivi Segwit (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Bitcoin Cash New format</source>
        <translation>Bitcoin Cash, nova oblika</translation>
    </message>
    <message>
        <source>Legacy (P2PKH)</source>
        <translation>Starejši (P2PKH)</translation>
    </message>
    <message>
        <source>Native Segwit Pubkey Hash (P2WPKH)</source>
        <translation>Izvorni Segwit Pubkey Hash (P2WPKH)</translation>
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
        <translation>Žeton Solana</translation>
    </message>
    <message>
        <source>Velas Legacy</source>
        <translation>Velas Legacy</translation>
    </message>
    <message>
        <source>Unknown Type(%1)</source>
        <translation>Neznana vrsta (%1)</translation>
    </message>
    <message>
        <source>Kettara is built with the following open-source software, fonts and pictures. Their notices and licences follow.</source>
        <translation>Kettara je izdelana z naslednjo odprtokodno programsko opremo, pisavami in slikami. Sledijo njihova obvestila in licence.</translation>
    </message>
    <message>
        <source>Kettara End-User Licence Agreement</source>
        <translation>Licenčna pogodba za končnega uporabnika programa Kettara</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Povzetek</translation>
    </message>
    <message>
        <source>This agreement is between Halvern (&quot;we&quot;) and you, the user of the Kettara hardware wallet and of this program. It lets you use the program with your Kettara. The program never holds your private keys: they stay on your device, and every transaction is confirmed on the device itself. Keep your backups and PINs safe; nobody, including us, can recover them for you.</source>
        <translation>Ta pogodba je sklenjena med družbo Halvern (»mi«) in vami, uporabnikom strojne denarnice Kettara in tega programa. Omogoča vam uporabo programa z vašo napravo Kettara. Program nikoli ne hrani vaših zasebnih ključev: ti ostanejo v vaši napravi, vsaka transakcija pa se potrdi na sami napravi. Varnostne kopije in PIN-e hranite na varnem; nihče, niti mi, jih ne more obnoviti namesto vas.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Pogodba</translation>
    </message>
    <message>
        <source>By installing or using the program you accept this agreement. If you do not accept it, do not install or use the program.</source>
        <translation>Z namestitvijo ali uporabo programa sprejemate to pogodbo. Če je ne sprejmete, programa ne nameščajte in ne uporabljajte.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenca</translation>
    </message>
    <message>
        <source>We grant you a personal, non-exclusive, non-transferable licence to install and use the program on computers you own or control, for use with Kettara devices.</source>
        <translation>Podeljujemo vam osebno, neizključno in neprenosljivo licenco za namestitev in uporabo programa na računalnikih, ki jih imate v lasti ali pod nadzorom, za uporabo z napravami Kettara.</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>Omejitve</translation>
    </message>
    <message>
        <source>You may not sell, rent or sublicense the program, remove its notices, or use it to break the law or to harm others. The open-source parts of the program remain under their own licences, which this agreement does not limit.</source>
        <translation>Programa ne smete prodajati, oddajati v najem ali podlicencirati, odstranjevati njegovih obvestil ali ga uporabljati za kršenje zakona ali škodovanje drugim. Odprtokodni deli programa ostajajo pod svojimi licencami, ki jih ta pogodba ne omejuje.</translation>
    </message>
    <message>
        <source>Privacy notices</source>
        <translation>Obvestila o zasebnosti</translation>
    </message>
    <message>
        <source>To show balances, rates and history, the program asks our services and public block-chain services about the addresses of your wallets. It sends no private key, password or PIN. A debug log is sent to our support only when you choose to send it.</source>
        <translation>Za prikaz stanj, tečajev in zgodovine program poizveduje pri naših storitvah in javnih storitvah verig blokov o naslovih vaših denarnic. Ne pošilja nobenega zasebnega ključa, gesla ali PIN-a. Dnevnik za odpravljanje napak se pošlje naši podpori samo, če se za to odločite.</translation>
    </message>
    <message>
        <source>Open-source notices</source>
        <translation>Obvestila o odprti kodi</translation>
    </message>
    <message>
        <source>The program includes open-source software, fonts and pictures. Their notices and licences are listed under Licences in the settings.</source>
        <translation>Program vsebuje odprtokodno programsko opremo, pisave in slike. Njihova obvestila in licence so navedeni v nastavitvah pod Licence.</translation>
    </message>
    <message>
        <source>Intellectual property notices</source>
        <translation>Obvestila o intelektualni lastnini</translation>
    </message>
    <message>
        <source>The program, its name and its logos belong to Halvern or its licensors. Names of currencies and services belong to their owners.</source>
        <translation>Program, njegovo ime in logotipi pripadajo družbi Halvern ali njenim dajalcem licenc. Imena valut in storitev pripadajo njihovim lastnikom.</translation>
    </message>
    <message>
        <source>Disclaimers and limitations of liability</source>
        <translation>Zavrnitev odgovornosti in omejitve odgovornosti</translation>
    </message>
    <message>
        <source>The program is provided as it is, without warranties of any kind, as far as the law allows. Crypto-currency transactions cannot be undone; check every address and amount on your device before you confirm. As far as the law allows, we are not liable for lost funds, lost profits or indirect damages arising from the use of the program.</source>
        <translation>Program je na voljo tak, kakršen je, brez kakršnih koli jamstev, kolikor to dopušča zakon. Transakcij s kriptovalutami ni mogoče razveljaviti; pred potrditvijo na napravi preverite vsak naslov in znesek. Kolikor to dopušča zakon, ne odgovarjamo za izgubljena sredstva, izgubljeni dobiček ali posredno škodo, ki izhaja iz uporabe programa.</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Razno</translation>
    </message>
    <message>
        <source>If a part of this agreement is found unenforceable, the rest remains in force. We may update this agreement with new versions of the program; the program shows the new text for your acceptance.</source>
        <translation>Če se kateri del te pogodbe izkaže za neizvršljivega, ostali del ostane v veljavi. To pogodbo lahko posodobimo z novimi različicami programa; program vam bo novo besedilo prikazal v sprejem.</translation>
    </message>
    <message>
        <source>The gas price of this transaction is 0, so it was not given to your device to sign. Choose a gas price above 0 and try again.</source>
        <translation>Cena plina te transakcije je 0, zato je vaša naprava ni prejela v podpis. Izberite ceno plina, večjo od 0, in poskusite znova.</translation>
    </message>
    <message>
        <source>The fee of this transaction is 0, so it was not given to your device to sign. Choose a fee above 0 and try again.</source>
        <translation>Provizija te transakcije je 0, zato je vaša naprava ni prejela v podpis. Izberite provizijo, večjo od 0, in poskusite znova.</translation>
    </message>
    <message>
        <source>The answer of your device could not be read, so nothing was sent. Please try again.</source>
        <translation>Odgovora vaše naprave ni bilo mogoče prebrati, zato ni bilo nič poslano. Poskusite znova.</translation>
    </message>
    <message>
        <source>The server could not be reached, so it is not known whether the signed transaction was sent. Look at the wallet&apos;s transactions before you send again, and check your network connection or %1.</source>
        <translation>Strežnika ni bilo mogoče doseči, zato ni znano, ali je bila podpisana transakcija poslana. Preden znova pošljete, preglejte transakcije denarnice in preverite omrežno povezavo ali %1.</translation>
    </message>
    <message>
        <source>The server answered with an error, so the signed transaction was not sent: nothing was paid or replaced. Please try again later, or check %1.</source>
        <translation>Strežnik je odgovoril z napako, zato podpisana transakcija ni bila poslana: nič ni bilo plačano ali zamenjano. Poskusite znova pozneje ali preverite %1.</translation>
    </message>
    <message>
        <source>The server answered with an error. Please try again later, or check %1.</source>
        <translation>Strežnik je odgovoril z napako. Poskusite znova pozneje ali preverite %1.</translation>
    </message>
    <message>
        <source>The server could not be reached, so the signed transaction was not sent: nothing was paid or replaced. Please check your network connection or %1.</source>
        <translation>Strežnika ni bilo mogoče doseči, zato podpisana transakcija ni bila poslana: nič ni bilo plačano ali zamenjano. Preverite omrežno povezavo ali %1.</translation>
    </message>
    <message>
        <source>The network refused the transaction, so nothing was paid or replaced: %1</source>
        <translation>Omrežje je zavrnilo transakcijo, zato ni bilo nič plačano ali zamenjano: %1</translation>
    </message>
</context>
<context>
    <name>Handlers</name>
    <message>
        <source>Wallet password</source>
        <translation>Geslo denarnice</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Vnesite geslo, da preverite, ali sta geslo in PIN denarnice pravilna.</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Preveri denarnico</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Vnesite PIN denarnice na napravi Kettara, da preverite geslo in PIN denarnice.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>N/A</source>
        <translation>N/P</translation>
    </message>
    <message>
        <source>Click here for more info about %1</source>
        <translation>Kliknite tukaj za več informacij o %1</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Omrežje %1</translation>
    </message>
    <message>
        <source>Customized %1 network settings!</source>
        <translation>Prilagojene nastavitve omrežja %1.</translation>
    </message>
    <message>
        <source>Details not available.</source>
        <translation>Podrobnosti niso na voljo.</translation>
    </message>
    <message>
        <source>24H range</source>
        <translation>Razpon 24 h</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Tržna kapitalizacija</translation>
    </message>
    <message>
        <source>24 hour trading volume</source>
        <translation>Obseg trgovanja v 24 urah</translation>
    </message>
    <message>
        <source>Fully diluted valuation</source>
        <translation>Popolnoma razredčeno vrednotenje</translation>
    </message>
    <message>
        <source>Circulating supply</source>
        <translation>Obtočna ponudba</translation>
    </message>
    <message>
        <source>Total supply</source>
        <translation>Skupna ponudba</translation>
    </message>
    <message>
        <source>%1 price chart (%2)</source>
        <translation>Grafikon cene %1 (%2)</translation>
    </message>
    <message>
        <source>Last updated %2. Currency %1</source>
        <translation>Zadnja posodobitev %2. Valuta %1</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Teden</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mesec</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Leto</translation>
    </message>
    <message>
        <source>Provided By %1</source>
        <translation>Zagotavlja %1</translation>
    </message>
</context>
<context>
    <name>Init</name>
    <message>
        <source>Tx ID: </source>
        <translation>ID tx: </translation>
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
        <translation>Vzdrži se glasovanja</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Glas za nezaupnico</translation>
    </message>
    <message>
        <source>Vote for dRep
%1</source>
        <translation>Glas za DRep
%1</translation>
    </message>
</context>
<context>
    <name>KtBackup</name>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>POTREBNO JE DEJANJE NA NAPRAVI</translation>
    </message>
    <message>
        <source>Please follow the instructions on your device to continue the backup.</source>
        <translation>Za nadaljevanje varnostnega kopiranja sledite navodilom na napravi.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Varnostno kopiranje ni uspelo</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>Varnostno kopiranje ni uspelo zaradi napake: %1</translation>
    </message>
    <message>
        <source>Update View only device?</source>
        <translation>Posodobim napravo samo za ogled?</translation>
    </message>
    <message>
        <source>View only device was detected. Do you want to update it to reflect current backup?</source>
        <translation>Zaznana je bila naprava samo za ogled. Ali jo želite posodobiti, da bo odražala trenutno varnostno kopijo?</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Novo geslo</translation>
    </message>
    <message>
        <source>Enter your new password for View only mode. This password will be used to unlock your device in View only mode.</source>
        <translation>Vnesite novo geslo za način samo za ogled. S tem geslom boste odklepali napravo v načinu samo za ogled.</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>Ime varnostne kopije</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Izberite ime za varnostno kopijo</translation>
    </message>
    <message>
        <source>GENERATING BACKUP</source>
        <translation>USTVARJANJE VARNOSTNE KOPIJE</translation>
    </message>
    <message>
        <source>Please wait ... </source>
        <translation>Počakajte ... </translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Varnostno kopiranje je uspelo</translation>
    </message>
    <message>
        <source>Your backup completed successfully.</source>
        <translation>Varnostno kopiranje je bilo uspešno zaključeno.</translation>
    </message>
    <message>
        <source>Your backup completed successfully. Please remove the MicroSD card from the Kettara and store it someplace safe. Remember that the encryption on the MicroSD is only as strong as your password/PIN combination!</source>
        <translation>Varnostno kopiranje je bilo uspešno zaključeno. Kartico MicroSD odstranite iz naprave Kettara in jo shranite na varno mesto. Ne pozabite, da je šifriranje na kartici MicroSD le tako močno kot kombinacija vašega gesla in PIN-a.</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>Kartica SD</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to an &lt;b&gt;SD card&lt;/b&gt;. Before you backup, make sure your Kettara has an SD card inserted.</source>
        <translation>Varnostno kopira vaše ŠIFRIRANE podatke denarnic na &lt;b&gt;kartico SD&lt;/b&gt;. Pred varnostnim kopiranjem se prepričajte, da je v napravi Kettara vstavljena kartica SD.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL&lt;/b&gt; mark your wallets as backed up.</source>
        <translation>S tem &lt;b&gt;BODO&lt;/b&gt; vaše denarnice označene kot varnostno kopirane.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to a series of &lt;b&gt;QR codes&lt;/b&gt;. Once printed these can be stored in a secure location.</source>
        <translation>Varnostno kopira vaše ŠIFRIRANE podatke denarnic v niz &lt;b&gt;kod QR&lt;/b&gt;. Ko jih natisnete, jih lahko shranite na varno mesto.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL NOT&lt;/b&gt; mark your wallets as backed up. </source>
        <translation>S tem vaše denarnice &lt;b&gt;NE BODO&lt;/b&gt; označene kot varnostno kopirane. </translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Več o tem</translation>
    </message>
</context>
<context>
    <name>KtComboBoxSearch</name>
    <message>
        <source>Type here to search</source>
        <translation>Vnesite besedilo za iskanje</translation>
    </message>
</context>
<context>
    <name>KtCurrencies</name>
    <message>
        <source>Unknown ID: 0x</source>
        <translation>Neznan ID: 0x</translation>
    </message>
</context>
<context>
    <name>KtCustomNetworksSettings</name>
    <message>
        <source>Editing %1</source>
        <translation>Urejanje: %1</translation>
    </message>
    <message>
        <source>Chain ID shouldn&apos;t be empty!</source>
        <translation>ID verige ne sme biti prazen.</translation>
    </message>
    <message>
        <source>Chain ID is too large!</source>
        <translation>ID verige je prevelik.</translation>
    </message>
    <message>
        <source>Network name shouldn&apos;t be empty!</source>
        <translation>Ime omrežja ne sme biti prazno.</translation>
    </message>
    <message>
        <source>RPC URL shouldn&apos;t be empty!</source>
        <translation>URL RPC ne sme biti prazen.</translation>
    </message>
    <message>
        <source>Symbol shouldn&apos;t be empty!</source>
        <translation>Simbol ne sme biti prazen.</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be empty!</source>
        <translation>Število decimalnih mest ne sme biti prazno.</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be more than 77!</source>
        <translation>Število decimalnih mest ne sme biti večje od 77.</translation>
    </message>
    <message>
        <source>Network with this chain ID already exists!</source>
        <translation>Omrežje s tem ID-jem verige že obstaja.</translation>
    </message>
    <message>
        <source>Invalid number of decimals.</source>
        <translation>Neveljavno število decimalnih mest.</translation>
    </message>
    <message>
        <source>RPC URL is invalid!</source>
        <translation>URL RPC ni veljaven.</translation>
    </message>
    <message>
        <source>Chain ID is invalid! RPC returned ID %1.</source>
        <translation>ID verige ni veljaven. RPC je vrnil ID %1.</translation>
    </message>
    <message>
        <source>API key is invalid!</source>
        <translation>Ključ API ni veljaven.</translation>
    </message>
    <message>
        <source>Warning: explorer URL is invalid! Only basic wallet info will be available.</source>
        <translation>Opozorilo: URL raziskovalca blokov ni veljaven. Na voljo bodo le osnovni podatki o denarnici.</translation>
    </message>
    <message>
        <source>Network successfully added.</source>
        <translation>Omrežje je bilo uspešno dodano.</translation>
    </message>
    <message>
        <source>Network successfully updated.</source>
        <translation>Omrežje je bilo uspešno posodobljeno.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEŠNO</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>An error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Prišlo je do napake. Obrnite se na podporo in ji posredujte te podatke: 0x%1</translation>
    </message>
    <message>
        <source>(modified)</source>
        <translation>(spremenjeno)</translation>
    </message>
    <message>
        <source>(predefined)</source>
        <translation>(vnaprej določeno)</translation>
    </message>
    <message>
        <source>Network settings successfully reset.</source>
        <translation>Nastavitve omrežja so bile uspešno ponastavljene.</translation>
    </message>
    <message>
        <source>Remove %1 Network</source>
        <translation>Odstrani omrežje %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this network? This will also remove all custom token definitions on this network.</source>
        <translation>Ali ste prepričani, da želite odstraniti to omrežje? S tem boste odstranili tudi vse definicije žetonov po meri v tem omrežju.</translation>
    </message>
    <message>
        <source>Network successfully removed.</source>
        <translation>Omrežje je bilo uspešno odstranjeno.</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Izberite omrežje</translation>
    </message>
    <message>
        <source>Add new custom network</source>
        <translation>Dodaj novo omrežje po meri</translation>
    </message>
    <message>
        <source>Adding new custom network</source>
        <translation>Dodajanje novega omrežja po meri</translation>
    </message>
    <message>
        <source>Chain ID (required):</source>
        <translation>ID verige (obvezno):</translation>
    </message>
    <message>
        <source>Can&apos;t change value on predefined network</source>
        <translation>V vnaprej določenem omrežju vrednosti ni mogoče spremeniti</translation>
    </message>
    <message>
        <source>Please enter Chain ID here, only numbers, no white spaces!</source>
        <translation>Sem vnesite ID verige, samo števke, brez presledkov.</translation>
    </message>
    <message>
        <source>Search EVM networks</source>
        <translation>Iskanje omrežij EVM</translation>
    </message>
    <message>
        <source>Enter Network name/Chain ID</source>
        <translation>Vnesite ime omrežja/ID verige</translation>
    </message>
    <message>
        <source>Include Testnets</source>
        <translation>Vključi testna omrežja</translation>
    </message>
    <message>
        <source>Test network</source>
        <translation>Testno omrežje</translation>
    </message>
    <message>
        <source>Deprecated network</source>
        <translation>Opuščeno omrežje</translation>
    </message>
    <message>
        <source>Incubating network</source>
        <translation>Omrežje v razvoju</translation>
    </message>
    <message>
        <source>Network name (required):</source>
        <translation>Ime omrežja (obvezno):</translation>
    </message>
    <message>
        <source>Please enter network name here</source>
        <translation>Sem vnesite ime omrežja</translation>
    </message>
    <message>
        <source>RPC URL (required):</source>
        <translation>URL RPC (obvezno):</translation>
    </message>
    <message>
        <source>Leave empty to use default RPC URL</source>
        <translation>Pustite prazno za privzeti URL RPC</translation>
    </message>
    <message>
        <source>Please enter RPC URL here</source>
        <translation>Sem vnesite URL RPC</translation>
    </message>
    <message>
        <source>Select RPC URL</source>
        <translation>Izberite URL RPC</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Odzivni čas</translation>
    </message>
    <message>
        <source>RPC blockheight not up to date.</source>
        <translation>Višina bloka RPC ni ažurna.</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Nedosegljivo</translation>
    </message>
    <message>
        <source>Symbol (required):</source>
        <translation>Simbol (obvezno):</translation>
    </message>
    <message>
        <source>Please enter symbol here</source>
        <translation>Sem vnesite simbol</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimalna mesta:</translation>
    </message>
    <message>
        <source>Please enter decimal places here</source>
        <translation>Sem vnesite število decimalnih mest</translation>
    </message>
    <message>
        <source>Explorer URL (optional):</source>
        <translation>URL raziskovalca blokov (neobvezno):</translation>
    </message>
    <message>
        <source>Leave empty to use default explorer URL</source>
        <translation>Pustite prazno za privzeti URL raziskovalca blokov</translation>
    </message>
    <message>
        <source>Please enter explorer URL here</source>
        <translation>Sem vnesite URL raziskovalca blokov</translation>
    </message>
    <message>
        <source>API key (optional):</source>
        <translation>Ključ API (neobvezno):</translation>
    </message>
    <message>
        <source>Please enter %1API key here, if you have it</source>
        <translation>Vnesite %1ključ API, če ga imate</translation>
    </message>
    <message>
        <source>Update network</source>
        <translation>Posodobi omrežje</translation>
    </message>
    <message>
        <source>Save network</source>
        <translation>Shrani omrežje</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ponastavi na privzeto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrani</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>KtCustomTokens</name>
    <message>
        <source>Symbol</source>
        <translation>Simbol</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Naslov pogodbe</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Naslov žetona</translation>
    </message>
    <message>
        <source>No wallets detected</source>
        <translation>Ni zaznanih denarnic</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Izberite omrežje</translation>
    </message>
    <message>
        <source>Selected network</source>
        <translation>Izbrano omrežje</translation>
    </message>
    <message>
        <source>Select token type</source>
        <translation>Izberite vrsto žetona</translation>
    </message>
    <message>
        <source>Selected token type</source>
        <translation>Izbrana vrsta žetona</translation>
    </message>
    <message>
        <source>Select token</source>
        <translation>Izberite žeton</translation>
    </message>
    <message>
        <source>Selected token</source>
        <translation>Izbrani žeton</translation>
    </message>
    <message>
        <source>Add new custom %1 token</source>
        <translation>Dodaj nov žeton %1 po meri</translation>
    </message>
    <message>
        <source>Please enter %1 here</source>
        <translation>%1 vnesite tukaj</translation>
    </message>
    <message>
        <source>Searching for symbol information...</source>
        <translation>Iskanje podatkov o simbolu ...</translation>
    </message>
    <message>
        <source>Searching for contract information...</source>
        <translation>Iskanje podatkov o pogodbi ...</translation>
    </message>
    <message>
        <source>The following information was auto-obtained from the blockchain:</source>
        <translation>Iz verige blokov so bili samodejno pridobljeni naslednji podatki:</translation>
    </message>
    <message>
        <source>Some fields could not be auto-obtained, please enter that information manually.</source>
        <translation>Nekaterih polj ni bilo mogoče samodejno pridobiti, vnesite te podatke ročno.</translation>
    </message>
    <message>
        <source>Could not fetch contract data, please enter information manually.</source>
        <translation>Podatkov o pogodbi ni bilo mogoče pridobiti, vnesite jih ročno.</translation>
    </message>
    <message>
        <source>Unsupported token type.</source>
        <translation>Nepodprta vrsta žetona.</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimalna mesta:</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>Polno ime:</translation>
    </message>
    <message>
        <source>Short name / Ticker:</source>
        <translation>Kratko ime/oznaka:</translation>
    </message>
    <message>
        <source>A token with that name already exists.</source>
        <translation>Žeton s tem imenom že obstaja.</translation>
    </message>
    <message>
        <source>Invalid number of decimals.</source>
        <translation>Neveljavno število decimalnih mest.</translation>
    </message>
    <message>
        <source>A token with that Short Name/Ticker already exists.</source>
        <translation>Žeton s tem kratkim imenom/oznako že obstaja.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspešno</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>An unknown error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Prišlo je do neznane napake. Obrnite se na podporo in ji posredujte te podatke: 0x%1</translation>
    </message>
    <message>
        <source>Adding new token</source>
        <translation>Dodajanje novega žetona</translation>
    </message>
    <message>
        <source>Editing: %1</source>
        <translation>Urejanje: %1</translation>
    </message>
    <message>
        <source>That is not a valid %1 %2.</source>
        <translation>To ni veljaven vnos »%2« za %1.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definicije žetonov po meri</translation>
    </message>
    <message>
        <source>No wallets of this type exist.</source>
        <translation>Denarnic te vrste ni.</translation>
    </message>
    <message>
        <source>This token type is not supported.</source>
        <translation>Ta vrsta žetona ni podprta.</translation>
    </message>
    <message>
        <source>Token deprecated!</source>
        <translation>Žeton je opuščen.</translation>
    </message>
    <message>
        <source>It seems this token is deprecated and no longer in use or it has moved to it&apos;s own blockchain!</source>
        <translation>Videti je, da je ta žeton opuščen in se ne uporablja več ali pa se je preselil na lastno verigo blokov.</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Kliknite tukaj</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> za več informacij.</translation>
    </message>
    <message>
        <source>Would you like to continue regardless?</source>
        <translation>Ali želite vseeno nadaljevati?</translation>
    </message>
    <message>
        <source>Please enter the number of decimal places</source>
        <translation>Vnesite število decimalnih mest</translation>
    </message>
    <message>
        <source>Invalid number of decimal places</source>
        <translation>Neveljavno število decimalnih mest</translation>
    </message>
    <message>
        <source>Please enter the full name</source>
        <translation>Vnesite polno ime</translation>
    </message>
    <message>
        <source>Please enter the short name</source>
        <translation>Vnesite kratko ime</translation>
    </message>
    <message>
        <source>Please first select token network</source>
        <translation>Najprej izberite omrežje žetona</translation>
    </message>
    <message>
        <source>Custom token created successfully.</source>
        <translation>Žeton po meri je bil uspešno ustvarjen.</translation>
    </message>
    <message>
        <source>Custom token saved successfully.</source>
        <translation>Žeton po meri je bil uspešno shranjen.</translation>
    </message>
    <message>
        <source>internal error TZVR -1</source>
        <translation>notranja napaka TZVR -1</translation>
    </message>
    <message>
        <source>Already exists!</source>
        <translation>Že obstaja.</translation>
    </message>
    <message>
        <source>A token with this contract address already exists named &apos;%1&apos;.

 Would you like to enable it instead?</source>
        <translation>Žeton s tem naslovom pogodbe že obstaja pod imenom »%1«.

 Ali ga želite namesto tega omogočiti?</translation>
    </message>
    <message>
        <source>Token %1 was enabled</source>
        <translation>Žeton %1 je bil omogočen</translation>
    </message>
    <message>
        <source>A token with this contract address already exists!</source>
        <translation>Žeton s tem naslovom pogodbe že obstaja.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <source>Token %1 was not enabled</source>
        <translation>Žeton %1 ni bil omogočen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Odstrani %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later.</source>
        <translation>Ali ste prepričani, da želite odstraniti ta žeton? To ne vpliva na stanje žetona, pozneje pa ga lahko kadar koli znova dodate.</translation>
    </message>
    <message>
        <source>Token successfully removed.</source>
        <translation>Žeton je bil uspešno odstranjen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>Samodejno zaznaj</translation>
    </message>
    <message>
        <source>Searching for new token definitions... please wait!</source>
        <translation>Iskanje novih definicij žetonov ... počakajte.</translation>
    </message>
    <message>
        <source>No new custom token definitions were found.</source>
        <translation>Ni bilo najdenih novih definicij žetonov po meri.</translation>
    </message>
    <message>
        <source>Select network first</source>
        <translation>Najprej izberite omrežje</translation>
    </message>
    <message>
        <source>Automatic detection not available on %1 network</source>
        <translation>Samodejno zaznavanje v omrežju %1 ni na voljo</translation>
    </message>
    <message>
        <source>Save Token</source>
        <translation>Shrani žeton</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrani</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Izvorni</translation>
    </message>
</context>
<context>
    <name>KtDataView</name>
    <message>
        <source>N/A</source>
        <translation>N/P</translation>
    </message>
    <message>
        <source>INVALID ACCOUNT NAME!</source>
        <translation>NEVELJAVNO IME RAČUNA!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Ni razpoložljivih bazenov za zastavljanje. Poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>The wallet is no longer on the device.</source>
        <translation>Denarnice ni več v napravi.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Kettara</source>
        <translation>Potrdite novo ime denarnice na napravi Kettara</translation>
    </message>
    <message>
        <source>Collection: %1</source>
        <translation>Zbirka: %1</translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Ime zbirke: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID zbirke: </translation>
    </message>
    <message>
        <source>You haven&apos;t selected a delegate type for this KtListView or it doesn&apos;t exists!</source>
        <translation>Za ta KtListView niste izbrali vrste delegata ali ta ne obstaja.</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Omrežje %1</translation>
    </message>
</context>
<context>
    <name>KtEditMenu</name>
    <message>
        <source>Cut %1</source>
        <translation>Izreži %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Kopiraj %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>Prilepi %1</translation>
    </message>
</context>
<context>
    <name>KtExportSettings</name>
    <message>
        <source>Please choose which settings do you wish to export:</source>
        <translation>Izberite nastavitve, ki jih želite izvoziti:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Žetoni po meri</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Omrežja po meri</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Prikazane/skrite valute</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Naprava samo za ogled</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Shrani v datoteko</translation>
    </message>
    <message>
        <source>Select at leat one setting type to export</source>
        <translation>Za izvoz izberite vsaj eno vrsto nastavitev</translation>
    </message>
    <message>
        <source>Generate QRs</source>
        <translation>Ustvari kode QR</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>Error creating export data. (DD %1)</source>
        <translation>Napaka pri ustvarjanju podatkov za izvoz. (DD %1)</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Izberite datoteko</translation>
    </message>
    <message>
        <source>Kettara Settings (*.kettaraSettings)</source>
        <translation>Nastavitve Kettara (*.kettaraSettings)</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEŠNO</translation>
    </message>
    <message>
        <source>Settings file has been saved.</source>
        <translation>Datoteka z nastavitvami je bila shranjena.</translation>
    </message>
    <message>
        <source>Saving settings file has failed.</source>
        <translation>Shranjevanje datoteke z nastavitvami ni uspelo.</translation>
    </message>
</context>
<context>
    <name>KtFiatCurrencies</name>
    <message>
        <source>Euro</source>
        <translation>Evro</translation>
    </message>
    <message>
        <source>US dollar</source>
        <translation>Ameriški dolar</translation>
    </message>
    <message>
        <source>Japanese yen</source>
        <translation>Japonski jen</translation>
    </message>
    <message>
        <source>Chinese yuan</source>
        <translation>Kitajski juan</translation>
    </message>
    <message>
        <source>Russian ruble</source>
        <translation>Ruski rubelj</translation>
    </message>
    <message>
        <source>Swiss franc</source>
        <translation>Švicarski frank</translation>
    </message>
    <message>
        <source>Australian dollar</source>
        <translation>Avstralski dolar</translation>
    </message>
    <message>
        <source>Canadian dollar</source>
        <translation>Kanadski dolar</translation>
    </message>
    <message>
        <source>Indian rupee</source>
        <translation>Indijska rupija</translation>
    </message>
    <message>
        <source>Hong Kong dollar</source>
        <translation>Hongkonški dolar</translation>
    </message>
    <message>
        <source>South Korean won</source>
        <translation>Južnokorejski von</translation>
    </message>
    <message>
        <source>South African rand</source>
        <translation>Južnoafriški rand</translation>
    </message>
    <message>
        <source>Mexican peso</source>
        <translation>Mehiški peso</translation>
    </message>
    <message>
        <source>Singapore dollar</source>
        <translation>Singapurski dolar</translation>
    </message>
    <message>
        <source>Turkish lira</source>
        <translation>Turška lira</translation>
    </message>
    <message>
        <source>Brazilian real</source>
        <translation>Brazilski real</translation>
    </message>
    <message>
        <source>Pound sterling</source>
        <translation>Britanski funt</translation>
    </message>
    <message>
        <source>New Zealand dollar</source>
        <translation>Novozelandski dolar</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/P</translation>
    </message>
</context>
<context>
    <name>KtImportSettings</name>
    <message>
        <source>Your settings were imported successfully!</source>
        <translation>Nastavitve so bile uspešno uvožene.</translation>
    </message>
    <message>
        <source>Importing data... please wait!</source>
        <translation>Uvažanje podatkov ... počakajte.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Novo geslo</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Vnesite novo geslo za napravo samo za ogled. S tem geslom boste odklepali napravo samo za ogled.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Restores your exported settings from a file.</source>
        <translation>Obnovi izvožene nastavitve iz datoteke.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your settings from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Obnovi nastavitve iz niza natisnjenih kod QR. Potrebovali boste kamero ali fotografije strani.</translation>
    </message>
    <message>
        <source>The following settings can be imported:</source>
        <translation>Uvoziti je mogoče naslednje nastavitve:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Import file doesn&apos;t contain data of this setting type</source>
        <translation>Datoteka za uvoz ne vsebuje podatkov te vrste nastavitev</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Žetoni po meri</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Omrežja po meri</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Prikazane/skrite valute</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Naprava samo za ogled</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Na računalnik priključite spletno kamero. Po priključitvi spletne kamere boste morda morali znova zagnati aplikacijo Kettara.</translation>
    </message>
    <message>
        <source>IMPORTED %1/%2</source>
        <translation>UVOŽENO %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Za prikaz manjkajočih delov skenirajte ali uvozite vsaj eno sliko.</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Skenirati morate vse dele. Ta še manjka.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>No suitable data detected</source>
        <translation>Ni zaznanih ustreznih podatkov</translation>
    </message>
    <message>
        <source>Select at leat one setting type to import</source>
        <translation>Za uvoz izberite vsaj eno vrsto nastavitev</translation>
    </message>
    <message>
        <source>Load from image</source>
        <translation>Naloži iz slike</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Izberite datoteko</translation>
    </message>
    <message>
        <source>Kettara Settings (*.kettaraSettings)</source>
        <translation>Nastavitve Kettara (*.kettaraSettings)</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Izberite datoteko s kodami QR</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Slikovne datoteke (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Error importing settings data. (File %1)</source>
        <translation>Napaka pri uvozu podatkov nastavitev. (Datoteka %1)</translation>
    </message>
</context>
<context>
    <name>KtNativeEventFilter</name>
    <message>
        <source>Select folder to save the files in</source>
        <translation>Izberite mapo za shranjevanje datotek</translation>
    </message>
</context>
<context>
    <name>KtPopup</name>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Več informacij</translation>
    </message>
</context>
<context>
    <name>KtPreferences</name>
    <message>
        <source>Don&apos;t use</source>
        <translation>Ne uporabljaj</translation>
    </message>
    <message>
        <source>Always use</source>
        <translation>Vedno uporabi</translation>
    </message>
    <message>
        <source>Use for current session</source>
        <translation>Uporabi za to sejo</translation>
    </message>
    <message>
        <source>Wipe &amp; Don&apos;t use</source>
        <translation>Izbriši in ne uporabljaj</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Na voljo</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Ni na voljo</translation>
    </message>
    <message>
        <source>Currently N/A</source>
        <translation>Trenutno ni na voljo</translation>
    </message>
    <message>
        <source>Update firmware first</source>
        <translation>Najprej posodobite vdelano programje</translation>
    </message>
    <message>
        <source>Set up in OS</source>
        <translation>Nastavite v sistemu</translation>
    </message>
    <message>
        <source>Legacy (P2PKH)</source>
        <translation>Starejši (P2PKH)</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Združljivi Segwit (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Native Segwit Pubkey Hash (P2WPKH)</source>
        <translation>Izvorni Segwit Pubkey Hash (P2WPKH)</translation>
    </message>
    <message>
        <source>Select theme</source>
        <translation>Izberite temo</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>Primerjalna valuta</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>AI Translated</source>
        <translation>Prevedeno z UI</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>Uporabi biometrijo</translation>
    </message>
    <message>
        <source>By enabling biometric authentication (such as Touch ID, Face ID on macOS or Windows Hello on Windows), you consent to using your device’s built-in biometric security features to securely store and access your passwords.&lt;br&gt;</source>
        <translation>Z omogočanjem biometričnega preverjanja pristnosti (na primer Touch ID, Face ID v sistemu macOS ali Windows Hello v sistemu Windows) soglašate z uporabo vgrajenih biometričnih varnostnih funkcij naprave za varno shranjevanje gesel in dostop do njih.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your biometric data (fingerprint, facial recognition) is never shared with us and remains securely stored on your device.</source>
        <translation>Vaši biometrični podatki (prstni odtis, prepoznavanje obraza) se nikoli ne delijo z nami in ostanejo varno shranjeni v vaši napravi.</translation>
    </message>
    <message>
        <source>This feature enhances security by allowing only you to access your stored credentials.</source>
        <translation>Ta funkcija izboljša varnost, saj omogoča, da do shranjenih poverilnic dostopate samo vi.</translation>
    </message>
    <message>
        <source>You can disable biometric authentication at any time in your system settings or Kettara Desktop Application.</source>
        <translation>Biometrično preverjanje pristnosti lahko kadar koli onemogočite v sistemskih nastavitvah ali v namizni aplikaciji Kettara.</translation>
    </message>
    <message>
        <source>By proceeding, you acknowledge and agree to use biometric authentication for password storage on this device.</source>
        <translation>Z nadaljevanjem potrjujete in soglašate, da boste za shranjevanje gesel v tej napravi uporabljali biometrično preverjanje pristnosti.</translation>
    </message>
    <message>
        <source>Consent needed</source>
        <translation>Potrebno je soglasje</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Soglašam</translation>
    </message>
    <message>
        <source>I don&apos;t consent</source>
        <translation>Ne soglašam</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>This will erase all currently stored biometry protected passwords and disable biometry! &lt;br&gt;&lt;br&gt;Are you sure?</source>
        <translation>S tem boste izbrisali vsa trenutno shranjena gesla, zaščitena z biometrijo, in onemogočili biometrijo! &lt;br&gt;&lt;br&gt;Ali ste prepričani?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Advanced mode:</source>
        <translation>Napredni način:</translation>
    </message>
    <message>
        <source>Bitcoin address type used</source>
        <translation>Uporabljena vrsta naslova Bitcoin</translation>
    </message>
    <message>
        <source>default</source>
        <translation>privzeto</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio:</source>
        <translation>V portfelju prikaži valute brez sredstev:</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets:</source>
        <translation>V stanje vštej skrite denarnice:</translation>
    </message>
    <message>
        <source>Automatic update check:</source>
        <translation>Samodejno preverjanje posodobitev:</translation>
    </message>
    <message>
        <source>Enable WalletConnect:</source>
        <translation>Omogoči WalletConnect:</translation>
    </message>
    <message>
        <source>Enable wallet name lookups:</source>
        <translation>Omogoči iskanje imen denarnic:</translation>
    </message>
    <message>
        <source>Show banners on main screen:</source>
        <translation>Na glavnem zaslonu prikaži pasice:</translation>
    </message>
    <message>
        <source>Text zoom factor:</source>
        <translation>Povečava besedila:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Povečava: </translation>
    </message>
    <message>
        <source>Confirmations until accepted:</source>
        <translation>Število potrditev do sprejetja:</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Potrditve: </translation>
    </message>
    <message>
        <source>Warn me if fee exceeds:</source>
        <translation>Opozori me, če provizija preseže:</translation>
    </message>
    <message>
        <source>Amount: </source>
        <translation>Znesek: </translation>
    </message>
    <message>
        <source>Inactivity auto log out after:</source>
        <translation>Samodejna odjava po nedejavnosti:</translation>
    </message>
    <message>
        <source>Minutes: </source>
        <translation>Minute: </translation>
    </message>
    <message>
        <source>Log events on next application start:</source>
        <translation>Ob naslednjem zagonu aplikacije beleži dogodke:</translation>
    </message>
    <message>
        <source>Select log folder:</source>
        <translation>Izberite mapo dnevnikov:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Izberi</translation>
    </message>
    <message>
        <source>Open log folder:</source>
        <translation>Odpri mapo dnevnikov:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Send log file to Kettara support:</source>
        <translation>Pošlji dnevniško datoteko podpori Kettara:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Pošlji</translation>
    </message>
</context>
<context>
    <name>KtQuickFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file&apos;s name.</source>
        <translation>%1 je mapa: vnesite ime datoteke.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mapa %1 ne obstaja.</translation>
    </message>
    <message>
        <source>%1 ends with a slash, so it names a folder: type a file&apos;s name.</source>
        <translation>%1 se konča s poševnico, zato označuje mapo: vnesite ime datoteke.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 je datoteka, ne mapa.</translation>
    </message>
</context>
<context>
    <name>KtRemoveBackup</name>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? &lt;br&gt;&lt;br&gt;This operation can not be undone!</source>
        <translation>ALI STE POPOLNOMA PREPRIČANI, DA ŽELITE NADALJEVATI? &lt;br&gt;&lt;br&gt;Tega postopka ni mogoče razveljaviti!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Confirm removing backup(s) on your Kettara.</source>
        <translation>Odstranitev varnostnih kopij potrdite na napravi Kettara.</translation>
    </message>
    <message>
        <source>Failed to delete the following backups:</source>
        <translation>Naslednjih varnostnih kopij ni bilo mogoče izbrisati:</translation>
    </message>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Neimenovana varnostna kopija)</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEŠNO</translation>
    </message>
    <message>
        <source>All selected backups erased successfully.</source>
        <translation>Vse izbrane varnostne kopije so bile uspešno izbrisane.</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>PREKLICANO</translation>
    </message>
    <message>
        <source>Action was cancelled on your device.</source>
        <translation>Dejanje je bilo preklicano na napravi.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>Failed to remove backup(s).</source>
        <translation>Varnostnih kopij ni bilo mogoče odstraniti.</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Ni kartice SD</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>Kartica SD ni bila zaznana.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Branje kartice MicroSD ni uspelo.</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>Branje kartice MicroSD ni uspelo. To lahko pomeni, da je kartica poškodovana ali da ni pravilno vstavljena.</translation>
    </message>
    <message>
        <source>Please choose which backups do you wish to erase:</source>
        <translation>Izberite varnostne kopije, ki jih želite izbrisati:</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Ni najdenih varnostnih kopij.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Nalaganje varnostnih kopij ...</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Počisti izbor</translation>
    </message>
    <message numerus="yes">
        <source>Erase %2 of %1 backup(s)</source>
        <comment>number of backups listed</comment>
        <translation>
            <numerusform>Izbriši %2 od %1 varnostne kopije</numerusform>
            <numerusform>Izbriši %2 od %1 varnostnih kopij</numerusform>
            <numerusform>Izbriši %2 od %1 varnostnih kopij</numerusform>
            <numerusform>Izbriši %2 od %1 varnostnih kopij</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KtReplaceQuestion</name>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 že obstaja. Ali ga želite zamenjati?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zamenjaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>KtRestore</name>
    <message>
        <source>SD Card</source>
        <translation>Kartica SD</translation>
    </message>
    <message>
        <source>Restores your wallet data from an SD card. Before you restore, make sure your Kettara has an SD card inserted.</source>
        <translation>Obnovi podatke denarnic s kartice SD. Pred obnovitvijo se prepričajte, da je v napravi Kettara vstavljena kartica SD.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING:&lt;/b&gt; All data on your Kettara will be erased!</source>
        <translation>&lt;b&gt;OPOZORILO:&lt;/b&gt; Vsi podatki v napravi Kettara bodo izbrisani!</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your wallet data from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Obnovi podatke denarnic iz niza natisnjenih kod QR. Potrebovali boste kamero ali fotografije strani.</translation>
    </message>
</context>
<context>
    <name>KtSearch</name>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Skrij geslo</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Pokaži geslo</translation>
    </message>
    <message>
        <source>Caps lock is on</source>
        <translation>Caps Lock je vklopljen</translation>
    </message>
</context>
<context>
    <name>KtSettings</name>
    <message>
        <source>The settings file could not be made</source>
        <translation>Datoteke z nastavitvami ni bilo mogoče ustvariti</translation>
    </message>
    <message>
        <source>The settings file is read-only</source>
        <translation>Datoteka z nastavitvami je samo za branje</translation>
    </message>
    <message>
        <source>The device&apos;s identifier could not be read</source>
        <translation>Identifikatorja naprave ni bilo mogoče prebrati</translation>
    </message>
</context>
<context>
    <name>KtShowHideCurrency</name>
    <message>
        <source>Core Currencies</source>
        <translation>Osnovne valute</translation>
    </message>
    <message>
        <source>Core Ethereum Tokens</source>
        <translation>Osnovni žetoni Ethereum</translation>
    </message>
    <message>
        <source>Ethereum Custom Tokens</source>
        <translation>Žetoni Ethereum po meri</translation>
    </message>
    <message>
        <source>Ethereum Test Custom Tokens</source>
        <translation>Testni žetoni Ethereum po meri</translation>
    </message>
    <message>
        <source>Polygon Custom Tokens</source>
        <translation>Žetoni Polygon po meri</translation>
    </message>
    <message>
        <source>Polygon Test Custom Tokens</source>
        <translation>Testni žetoni Polygon po meri</translation>
    </message>
    <message>
        <source>BNB Smart Chain Custom Tokens</source>
        <translation>Žetoni BNB Smart Chain po meri</translation>
    </message>
    <message>
        <source>BNB Smart Chain Test Custom Tokens</source>
        <translation>Testni žetoni BNB Smart Chain po meri</translation>
    </message>
    <message>
        <source>Huobi Custom Tokens</source>
        <translation>Žetoni Huobi po meri</translation>
    </message>
    <message>
        <source>Huobi Test Custom Tokens</source>
        <translation>Testni žetoni Huobi po meri</translation>
    </message>
    <message>
        <source>Fantom Custom Tokens</source>
        <translation>Žetoni Fantom po meri</translation>
    </message>
    <message>
        <source>Fantom Test Custom Tokens</source>
        <translation>Testni žetoni Fantom po meri</translation>
    </message>
    <message>
        <source>Cronos Custom Tokens</source>
        <translation>Žetoni Cronos po meri</translation>
    </message>
    <message>
        <source>Cronos Test Custom Tokens</source>
        <translation>Testni žetoni Cronos po meri</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Custom Tokens</source>
        <translation>Žetoni Avalanche C-Chain po meri</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Test Custom Tokens</source>
        <translation>Testni žetoni Avalanche C-Chain po meri</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Custom Tokens</source>
        <translation>Žetoni BNB Beacon Chain po meri</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Test Custom Tokens</source>
        <translation>Testni žetoni BNB Beacon Chain po meri</translation>
    </message>
    <message>
        <source>Cardano Custom Tokens</source>
        <translation>Žetoni Cardano po meri</translation>
    </message>
    <message>
        <source>Cardano Test Custom Tokens</source>
        <translation>Testni žetoni Cardano po meri</translation>
    </message>
    <message>
        <source>Solana Custom Tokens</source>
        <translation>Žetoni Solana po meri</translation>
    </message>
    <message>
        <source>Solana Test Custom Tokens</source>
        <translation>Testni žetoni Solana po meri</translation>
    </message>
    <message>
        <source>Velas Custom Tokens</source>
        <translation>Žetoni Velas po meri</translation>
    </message>
    <message>
        <source>Velas Test Custom Tokens</source>
        <translation>Testni žetoni Velas po meri</translation>
    </message>
    <message>
        <source>Velas Native Custom Tokens</source>
        <translation>Izvorni žetoni Velas po meri</translation>
    </message>
    <message>
        <source>Velas Native Test Custom Tokens</source>
        <translation>Izvorni testni žetoni Velas po meri</translation>
    </message>
    <message>
        <source>Tron Custom Tokens</source>
        <translation>Žetoni Tron po meri</translation>
    </message>
    <message>
        <source>Tron Test Custom Tokens</source>
        <translation>Testni žetoni Tron po meri</translation>
    </message>
    <message>
        <source>Custom Networks</source>
        <translation>Omrežja po meri</translation>
    </message>
    <message>
        <source>Custom Networks Tokens</source>
        <translation>Žetoni omrežij po meri</translation>
    </message>
    <message>
        <source>Type here to search currencies...</source>
        <translation>Vnesite besedilo za iskanje valut ...</translation>
    </message>
    <message>
        <source>You must disable %1 tokens first!</source>
        <translation>Najprej morate onemogočiti žetone %1.</translation>
    </message>
</context>
<context>
    <name>KtTransactions</name>
    <message>
        <source> - rate limit reached!</source>
        <translation> – dosežena omejitev zahtev!</translation>
    </message>
</context>
<context>
    <name>KtUpdateFirmware</name>
    <message>
        <source>Current device firmware: %1</source>
        <translation>Trenutno vdelano programje naprave: %1</translation>
    </message>
    <message>
        <source>Check for firmware update</source>
        <translation>Preveri posodobitve vdelanega programja</translation>
    </message>
</context>
<context>
    <name>KtUpdateSoftware</name>
    <message>
        <source>Current application version: %1</source>
        <translation>Trenutna različica aplikacije: %1</translation>
    </message>
    <message>
        <source>Check for software update</source>
        <translation>Preveri posodobitve programa</translation>
    </message>
</context>
<context>
    <name>KtValue</name>
    <message>
        <source>Illegal multiplier</source>
        <translation>Neveljaven množitelj</translation>
    </message>
</context>
<context>
    <name>KtValueFiat</name>
    <message>
        <source>N/A</source>
        <translation>N/P</translation>
    </message>
</context>
<context>
    <name>KtViewOnly</name>
    <message>
        <source>Create, update or remove Kettara View only device.&lt;br&gt;&lt;br&gt;This option will allow you to see all your crypto currency wallets without connecting the actual Kettara device (with limited functionality - see below).&lt;br&gt;&lt;br&gt;This will only copy public wallet addresses. Private keys will remain safely on your Kettara device.</source>
        <translation>Ustvarite, posodobite ali odstranite napravo Kettara samo za ogled.&lt;br&gt;&lt;br&gt;Ta možnost vam omogoča ogled vseh denarnic kriptovalut brez priključitve prave naprave Kettara (z omejenim naborom funkcij – glejte spodaj).&lt;br&gt;&lt;br&gt;Kopirani bodo samo javni naslovi denarnic. Zasebni ključi bodo ostali varno v vaši napravi Kettara.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Več o tem</translation>
    </message>
    <message>
        <source>View only mode features:</source>
        <translation>Funkcije načina samo za ogled:</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portfelj</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Na voljo</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Ni na voljo</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Prejmi</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupi</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Menjava</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>Moji NFT-ji</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Samo za ogled</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Dodaj denarnico</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Update View only device</source>
        <translation>Posodobi napravo samo za ogled</translation>
    </message>
    <message>
        <source>Create View only device</source>
        <translation>Ustvari napravo samo za ogled</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Novo geslo</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Vnesite novo geslo za napravo samo za ogled. S tem geslom boste odklepali napravo samo za ogled.</translation>
    </message>
    <message>
        <source>Remove View only device</source>
        <translation>Odstrani napravo samo za ogled</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Error removing View only device. Error code: %1</source>
        <translation>Napaka pri odstranjevanju naprave samo za ogled. Koda napake: %1</translation>
    </message>
    <message>
        <source>Device removed</source>
        <translation>Naprava je odstranjena</translation>
    </message>
    <message>
        <source>View only device was removed.</source>
        <translation>Naprava samo za ogled je bila odstranjena.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>OPOZORILO</translation>
    </message>
    <message>
        <source>You are sure you want to remove View only device?</source>
        <translation>Ali ste prepričani, da želite odstraniti napravo samo za ogled?</translation>
    </message>
</context>
<context>
    <name>KtWarningWindow</name>
    <message>
        <source>You must enable Advanced mode to use this feature.</source>
        <translation>Za uporabo te funkcije morate omogočiti napredni način.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Odpri možnosti</translation>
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
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Enter your global PIN on selected device</source>
        <translation>Vnesite globalni PIN na izbrani napravi</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>OPOZORILO</translation>
    </message>
    <message>
        <source>There&apos;s another global password already stored. Do you want to replace it with currently entered password?</source>
        <translation>Shranjeno je že drugo globalno geslo. Ali ga želite zamenjati s pravkar vnesenim geslom?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zamenjaj</translation>
    </message>
    <message>
        <source>Incorrect password or PIN</source>
        <translation>Napačno geslo ali PIN</translation>
    </message>
    <message>
        <source>Either your global password or global PIN was incorrect, please try again</source>
        <translation>Globalno geslo ali globalni PIN je bil napačen, poskusite znova</translation>
    </message>
    <message>
        <source>Choose device</source>
        <translation>Izberite napravo</translation>
    </message>
    <message>
        <source>Welcome to your Kettara</source>
        <translation>Dobrodošli v napravi Kettara</translation>
    </message>
    <message>
        <source>Biometry available</source>
        <translation>Biometrija je na voljo</translation>
    </message>
    <message>
        <source>Enter your global password</source>
        <translation>Vnesite globalno geslo</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Nobena naprava ni izbrana</translation>
    </message>
    <message>
        <source>No device key in this build: it cannot open a device</source>
        <translation>V tej različici ni ključa naprave: naprave ne more odpreti</translation>
    </message>
    <message>
        <source>No device detected</source>
        <translation>Ni zaznane naprave</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Način samo za ogled</translation>
    </message>
    <message>
        <source>Device %1 connected %2</source>
        <translation>Naprava %1 je priključena %2</translation>
    </message>
    <message>
        <source>Initialize new device?</source>
        <translation>Inicializiram novo napravo?</translation>
    </message>
    <message>
        <source>New device connected, would you like to initialize it now? &lt;br&gt;This will lock the current wallet</source>
        <translation>Priključena je nova naprava. Ali jo želite zdaj inicializirati? &lt;br&gt;S tem se bo trenutna denarnica zaklenila</translation>
    </message>
    <message>
        <source>Wallets Are For Pocket Money.</source>
        <translation>Denarnice so za drobiž.</translation>
    </message>
    <message>
        <source>Kettara Is For Safe Keeping.</source>
        <translation>Kettara je za varno hrambo.</translation>
    </message>
    <message>
        <source>Learn more about Kettara and the security we use to keep your tokens and coins safe.</source>
        <translation>Več o napravi Kettara in varnosti, s katero ščitimo vaše žetone in kovance.</translation>
    </message>
    <message>
        <source>Stay chill.</source>
        <translation>Ostanite mirni.</translation>
    </message>
    <message>
        <source>To the moon.</source>
        <translation>Na Luno.</translation>
    </message>
    <message>
        <source>I&apos;m keeping your NFTs.</source>
        <translation>Pazim na vaše NFT-je.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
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
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1. They apply until the program ends; saving is tried again at the next change.</source>
        <translation>Nastavitev ni bilo mogoče shraniti: %1. Veljajo do konca delovanja programa; shranjevanje bo znova poskušeno ob naslednji spremembi.</translation>
    </message>
    <message>
        <source>Printing to the file has failed.</source>
        <translation>Tiskanje v datoteko ni uspelo.</translation>
    </message>
    <message>
        <source>The device has detected a corrupted wallet. This is a serious issue that will require you to restore from a backup. Please contact support.</source>
        <translation>Naprava je zaznala poškodovano denarnico. To je resna težava, zaradi katere boste morali obnoviti podatke iz varnostne kopije. Obrnite se na podporo.</translation>
    </message>
    <message>
        <source>There was an issue reading the wallets, please contact support with this message: %1</source>
        <translation>Pri branju denarnic je prišlo do težave. Obrnite se na podporo s tem sporočilom: %1</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>NAPAKA TEME</translation>
    </message>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>Izbrane teme »%1« ni bilo mogoče najti. Vrnjena je privzeta tema.</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3. Reverting to default theme</source>
        <translation>Tema »%1« vsebuje napako vrste %2 pri lastnosti %3. Vrnjena je privzeta tema</translation>
    </message>
    <message>
        <source>Your settings could not be read, so the program started with its default settings. The old settings file is kept, unchanged, as %1</source>
        <translation>Vaših nastavitev ni bilo mogoče prebrati, zato se je program zagnal s privzetimi nastavitvami. Stara datoteka z nastavitvami je shranjena nespremenjena kot %1</translation>
    </message>
</context>
<context>
    <name>MobileInput</name>
    <message>
        <source>Error: %1</source>
        <translation>Napaka: %1</translation>
    </message>
</context>
<context>
    <name>NFTItem</name>
    <message>
        <source>%1 network</source>
        <translation>Omrežje %1</translation>
    </message>
</context>
<context>
    <name>NeverShowAgainSwitch</name>
    <message>
        <source>Never show again</source>
        <translation>Ne prikaži več</translation>
    </message>
</context>
<context>
    <name>PopupAddMissingTokens</name>
    <message>
        <source>There was an error adding custom token definitions. No definitions were added.</source>
        <translation>Pri dodajanju definicij žetonov po meri je prišlo do napake. Nobena definicija ni bila dodana.</translation>
    </message>
    <message>
        <source>All selected custom token definitions were added.</source>
        <translation>Vse izbrane definicije žetonov po meri so bile dodane.</translation>
    </message>
    <message>
        <source>Added custom token definitions for </source>
        <translation>Dodane so definicije žetonov po meri za </translation>
    </message>
    <message>
        <source> and </source>
        <translation> in </translation>
    </message>
    <message>
        <source> Other token definitions could not be added.</source>
        <translation> Drugih definicij žetonov ni bilo mogoče dodati.</translation>
    </message>
    <message>
        <source>Error while adding custom token definitions.</source>
        <translation>Napaka pri dodajanju definicij žetonov po meri.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definicije žetonov po meri</translation>
    </message>
    <message>
        <source>Auto detected tokens</source>
        <translation>Samodejno zaznani žetoni</translation>
    </message>
    <message>
        <source>The following supported custom token definitions were found:</source>
        <translation>Najdene so bile naslednje podprte definicije žetonov po meri:</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>Dodaj izbrane</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>PopupCopyToType</name>
    <message>
        <source>Select target network</source>
        <translation>Izberite ciljno omrežje</translation>
    </message>
    <message>
        <source>New %1 wallet will be created with the same password, pin and private key.</source>
        <translation>Ustvarjena bo nova denarnica %1 z enakim geslom, PIN-om in zasebnim ključem.</translation>
    </message>
    <message>
        <source>%2 (%1) wallet with this address already exists!</source>
        <translation>Denarnica %2 (%1) s tem naslovom že obstaja.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Confirm wallet copy on your Kettara!</source>
        <translation>Kopiranje denarnice potrdite na napravi Kettara.</translation>
    </message>
    <message>
        <source>Copy %1 wallet</source>
        <translation>Kopiraj denarnico %1</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To network</source>
        <translation>V omrežje</translation>
    </message>
    <message>
        <source>Current wallet password:</source>
        <translation>Trenutno geslo denarnice:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEŠNO</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>Wallet successfully copied.</source>
        <translation>Denarnica je bila uspešno kopirana.</translation>
    </message>
</context>
<context>
    <name>PopupCurrencySelect</name>
    <message>
        <source>Select currency first to continue.</source>
        <translation>Za nadaljevanje najprej izberite valuto.</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Izberite valuto</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>OMREŽJE</translation>
    </message>
    <message>
        <source>You do not have any wallets at the moment.
Please create a wallet first.</source>
        <translation>Trenutno nimate nobene denarnice.
Najprej ustvarite denarnico.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
</context>
<context>
    <name>PopupDReps</name>
    <message>
        <source>Copied!</source>
        <translation>Kopirano.</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <translation>Kopiraj ID</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>Podrobnosti DRep</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiven</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moč</translation>
    </message>
    <message>
        <source>Objectives</source>
        <translation>Cilji</translation>
    </message>
    <message>
        <source>Motivations</source>
        <translation>Motivacija</translation>
    </message>
    <message>
        <source>Qualifications</source>
        <translation>Kvalifikacije</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Polog</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegiraj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>PopupEditWalletUserData</name>
    <message>
        <source>Edit wallet name</source>
        <translation>Uredi ime denarnice</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Naslov: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Posodobi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>PopupExchangeSelect</name>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>Exchange %1 to %2</source>
        <translation>Zamenjaj %1 v %2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naprej</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Trguj</translation>
    </message>
    <message>
        <source>Loading trading data, please wait!</source>
        <translation>Nalaganje podatkov o trgovanju, počakajte.</translation>
    </message>
    <message>
        <source>No trading options available!</source>
        <translation>Ni razpoložljivih možnosti trgovanja.</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange pairs, please try again later.</source>
        <translation>Pri pridobivanju menjalnih parov je prišlo do napake, poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupi</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>Za nakup %1 ni razpoložljivih ponudb.</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Menjava</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>V tej denarnici nimate dovolj %1, da bi jo uporabili kot vir.</translation>
    </message>
    <message>
        <source>Unavailable in View only mode.</source>
        <translation>Ni na voljo v načinu samo za ogled.</translation>
    </message>
    <message>
        <source>There are no exchange pairs available for %1.</source>
        <translation>Za %1 ni razpoložljivih menjalnih parov.</translation>
    </message>
    <message>
        <source>Converting from:</source>
        <translation>Pretvorba iz:</translation>
    </message>
    <message>
        <source>Buying with:</source>
        <translation>Nakup z:</translation>
    </message>
    <message>
        <source>Converting to:</source>
        <translation>Pretvorba v:</translation>
    </message>
    <message>
        <source>Crypto currency to buy:</source>
        <translation>Kriptovaluta za nakup:</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>OMREŽJE</translation>
    </message>
    <message>
        <source>Available exchanges and rates for 1.0 %1:</source>
        <translation>Razpoložljive menjalnice in tečaji za 1.0 %1:</translation>
    </message>
    <message>
        <source>Please select a target currency.</source>
        <translation>Izberite ciljno valuto.</translation>
    </message>
    <message>
        <source>(%1 not available, showing calculated value)</source>
        <translation>(%1 ni na voljo, prikazana je izračunana vrednost)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/P</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FIKSNI</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>PLAVAJOČI</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Terms&amp;amp;Conditions&lt;/a&gt;&lt;br&gt;and I understand that Kettara is in no way liable.</source>
        <translation>Prebral(-a) sem in razumem &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;pogoje poslovanja&lt;/a&gt; %1&lt;br&gt;in razumem, da Kettara ne prevzema nobene odgovornosti.</translation>
    </message>
    <message>
        <source>You can not trade this currency at the moment!</source>
        <translation>S to valuto trenutno ne morete trgovati.</translation>
    </message>
    <message>
        <source>You must agree to the terms and understand that Kettara is in no way liable.</source>
        <translation>Strinjati se morate s pogoji in razumeti, da Kettara ne prevzema nobene odgovornosti.</translation>
    </message>
    <message>
        <source>Please select an exchange rate.</source>
        <translation>Izberite menjalni tečaj.</translation>
    </message>
</context>
<context>
    <name>PopupExportSettings</name>
    <message>
        <source>Export settings</source>
        <translation>Izvozi nastavitve</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
</context>
<context>
    <name>PopupExportWalletsMobile</name>
    <message>
        <source>Export all wallets</source>
        <translation>Izvozi vse denarnice</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>PopupFixByron</name>
    <message>
        <source>Fix byron balance</source>
        <translation>Popravi stanje Byron</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to Shelley address of your wallet.</source>
        <translation>V vhodih vrste Byron je %1 ADA – ta znesek se ne upošteva pri nagradah za delegiranje. To lahko popravite tako, da vsa sredstva pošljete na naslov Shelley svoje denarnice.</translation>
    </message>
    <message>
        <source>Do you want to fix this? </source>
        <translation>Ali želite to popraviti? </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Popravi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>PopupFooter</name>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>PopupImportChoice</name>
    <message>
        <source>Import</source>
        <translation>Uvozi</translation>
    </message>
    <message>
        <source>Raw import</source>
        <translation>Neposredni uvoz</translation>
    </message>
    <message>
        <source>Transfer import</source>
        <translation>Uvoz s prenosom</translation>
    </message>
    <message>
        <source>An unsecured wallet will leave you exposed to hackers, but is useful if you still need to do a few final transactions with an unsecure wallet without using other software.</source>
        <translation>Nezavarovana denarnica vas izpostavlja hekerjem, vendar je uporabna, če morate z nezavarovano denarnico opraviti še nekaj zadnjih transakcij brez uporabe druge programske opreme.</translation>
    </message>
    <message>
        <source>The best choice for most users. Transfer your funds from an existing wallet to a newly generated wallet private key that has never left your Kettara. </source>
        <translation>Najboljša izbira za večino uporabnikov. Sredstva prenesite iz obstoječe denarnice na novo ustvarjen zasebni ključ denarnice, ki nikoli ni zapustil naprave Kettara. </translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>UVOZI</translation>
    </message>
    <message>
        <source>TRANSFER</source>
        <translation>PRENESI</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>PopupNFT</name>
    <message>
        <source>NFT %1 details</source>
        <translation>Podrobnosti NFT (%1)</translation>
    </message>
    <message>
        <source>collection</source>
        <translation>zbirka</translation>
    </message>
    <message>
        <source>token</source>
        <translation>žeton</translation>
    </message>
    <message>
        <source>Network: %1</source>
        <translation>Omrežje: %1</translation>
    </message>
    <message>
        <source>Wallet: </source>
        <translation>Denarnica: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Ime denarnice: </translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Ime zbirke: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID zbirke: </translation>
    </message>
    <message>
        <source>No details available.</source>
        <translation>Podrobnosti niso na voljo.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Ni na voljo v načinu samo za ogled</translation>
    </message>
    <message>
        <source>No funds available for this transaction or wallet not loaded yet.</source>
        <translation>Za to transakcijo ni razpoložljivih sredstev ali denarnica še ni naložena.</translation>
    </message>
    <message>
        <source>Details provided by</source>
        <translation>Podrobnosti zagotavlja</translation>
    </message>
</context>
<context>
    <name>PopupNewGlobalPin</name>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Gesli se ne ujemata.</translation>
    </message>
    <message>
        <source>Changing global PIN</source>
        <translation>Spreminjanje globalnega PIN-a</translation>
    </message>
    <message>
        <source>Setting global PIN/Password</source>
        <translation>Nastavljanje globalnega PIN-a/gesla</translation>
    </message>
    <message>
        <source>Please enter the old and new global Pins on your Kettara.</source>
        <translation>Na napravi Kettara vnesite stari in novi globalni PIN.</translation>
    </message>
    <message>
        <source>Please enter the global PIN on your Kettara.</source>
        <translation>Na napravi Kettara vnesite globalni PIN.</translation>
    </message>
    <message>
        <source>Old global password:</source>
        <translation>Staro globalno geslo:</translation>
    </message>
    <message>
        <source>New global password:</source>
        <translation>Novo globalno geslo:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>Global password:</source>
        <translation>Globalno geslo:</translation>
    </message>
    <message>
        <source>Confirm new global password:</source>
        <translation>Potrdite novo globalno geslo:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Potrdite geslo:</translation>
    </message>
    <message>
        <source>Confirm global password:</source>
        <translation>Potrdite globalno geslo:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspešno</translation>
    </message>
    <message>
        <source>Global PIN and password changed successfully.</source>
        <translation>Globalni PIN in geslo sta bila uspešno spremenjena.</translation>
    </message>
</context>
<context>
    <name>PopupNewPassword</name>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Gesli se ne ujemata.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Please enter the old and new Wallet PINs on your Kettara.</source>
        <translation>Na napravi Kettara vnesite stari in novi PIN denarnice.</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Geslo in PIN denarnice nista obvezna, sta pa za dodatno varnost zelo priporočljiva.</translation>
    </message>
    <message>
        <source>Old wallet password:</source>
        <translation>Staro geslo denarnice:</translation>
    </message>
    <message>
        <source>New wallet password:</source>
        <translation>Novo geslo denarnice:</translation>
    </message>
    <message>
        <source>Confirm new wallet password:</source>
        <translation>Potrdite novo geslo denarnice:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEŠNO</translation>
    </message>
    <message>
        <source>Wallet password changed successfully for:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Geslo denarnice je bilo uspešno spremenjeno za:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>PopupNewWallet</name>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Ta funkcija v načinu samo za ogled ni na voljo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release. Please migrate your private keys to another wallet. &lt;br&gt;&lt;br&gt;More details available </source>
        <translation>Kettara opušča podporo za EOS in jo bo odstranila v naslednji izdaji. Zasebne ključe prenesite v drugo denarnico. &lt;br&gt;&lt;br&gt;Več podrobnosti je na voljo </translation>
    </message>
    <message>
        <source>here</source>
        <translation>tukaj</translation>
    </message>
    <message>
        <source>Select currency first.</source>
        <translation>Najprej izberite valuto.</translation>
    </message>
    <message>
        <source>Please enter a valid private key</source>
        <translation>Vnesite veljaven zasebni ključ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Najprej morate omogočiti napredni način v razdelku »Nastavitve/Nastavitve aplikacije/Možnosti«.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Odpri nastavitve</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Gesli se ne ujemata.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Enter a Wallet PIN on the device that will be used for this new wallet.</source>
        <translation>Na napravi vnesite PIN denarnice, ki ga boste uporabljali za to novo denarnico.</translation>
    </message>
    <message>
        <source>Wallet created!</source>
        <translation>Denarnica je ustvarjena.</translation>
    </message>
    <message>
        <source>Keep your wallet password and PIN secure and memorable! Losing them means losing access to your assets permanently!</source>
        <translation>Geslo in PIN denarnice hranite na varnem in si ju zapomnite! Če ju izgubite, za vedno izgubite dostop do svojih sredstev!</translation>
    </message>
    <message>
        <source>We advise you to verify your wallet password/PIN before proceeding.</source>
        <translation>Priporočamo, da pred nadaljevanjem preverite geslo/PIN denarnice.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEŠNO</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Preveri denarnico</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončaj</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Geslo denarnice</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Vnesite geslo, da preverite, ali sta geslo in PIN denarnice pravilna.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: </source>
        <translation>Naslov denarnice: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Ime denarnice: </translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Vnesite PIN denarnice na napravi Kettara, da preverite geslo in PIN denarnice.</translation>
    </message>
    <message>
        <source>Import %1 private key</source>
        <translation>Uvozi zasebni ključ %1</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Ustvari novo denarnico</translation>
    </message>
    <message>
        <source>Create new %1 wallet</source>
        <translation>Ustvari novo denarnico %1</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Geslo in PIN denarnice nista obvezna, sta pa za dodatno varnost zelo priporočljiva.</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Zasebni ključ:</translation>
    </message>
    <message>
        <source>Wallet description:</source>
        <translation>Opis denarnice:</translation>
    </message>
    <message>
        <source>eg. &apos;My favourite wallet&apos;</source>
        <translation>npr. »Moja najljubša denarnica«</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Geslo denarnice:</translation>
    </message>
    <message>
        <source>Repeat wallet password:</source>
        <translation>Ponovite geslo denarnice:</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Napredne možnosti</translation>
    </message>
    <message>
        <source>Import wallet</source>
        <translation>Uvozi denarnico</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Ustvari</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet password are correct.</source>
        <translation>PIN in geslo denarnice sta pravilna.</translation>
    </message>
</context>
<context>
    <name>PopupPasswordGeneric</name>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
</context>
<context>
    <name>PopupPlaceholder</name>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>PopupReceive</name>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!</source>
        <translation>TO JE NAGRADNA DENARNICA KETTARA. NA TA NASLOV NE POŠILJAJTE SREDSTEV!</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: %1</source>
        <translation>TO JE NAGRADNA DENARNICA KETTARA. NA TA NASLOV NE POŠILJAJTE SREDSTEV: %1</translation>
    </message>
    <message>
        <source>Select Shelley type address if you plan to stake %1!</source>
        <translation>Če nameravate zastaviti %1, izberite naslov vrste Shelley.</translation>
    </message>
    <message>
        <source>Please make sure you receive funds on the &lt;br&gt;%1 network!</source>
        <translation>Prepričajte se, da sredstva prejemate v &lt;br&gt;omrežju %1!</translation>
    </message>
    <message>
        <source>Only %1 NFTs are natively supported!</source>
        <translation>Izvorno so podprti samo NFT-ji %1.</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>Poskušate kopirati naslov nagradne denarnice Kettara. Na ta naslov NE pošiljajte sredstev!</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>KOPIRANO!</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Geslo denarnice</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Vnesite geslo, da preverite, ali sta geslo in PIN denarnice pravilna.</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Preveri denarnico</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Vnesite PIN denarnice na napravi Kettara, da preverite geslo in PIN denarnice.</translation>
    </message>
    <message>
        <source>Please make sure you send funds to %1 network!</source>
        <translation>Prepričajte se, da sredstva pošiljate v omrežje %1!</translation>
    </message>
    <message>
        <source>Please send me</source>
        <translation>Prosim, pošljite mi</translation>
    </message>
    <message>
        <source>To my address</source>
        <translation>Na moj naslov</translation>
    </message>
    <message>
        <source>The picture could not be made</source>
        <translation>Slike ni bilo mogoče ustvariti</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Couldn&apos;t write to file: </source>
        <translation>Pisanje v datoteko ni uspelo: </translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Prejmi</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Wallet name: %1</source>
        <translation>Ime denarnice: %1</translation>
    </message>
    <message>
        <source>Wallet address:</source>
        <translation>Naslov denarnice:</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>TO JE NAGRADNA DENARNICA KETTARA. NA TA NASLOV NE POŠILJAJTE SREDSTEV: </translation>
    </message>
    <message>
        <source>COPY ADDRESS</source>
        <translation>KOPIRAJ NASLOV</translation>
    </message>
    <message>
        <source>Confirm addresses on your Kettara</source>
        <translation>Naslove potrdite na napravi Kettara</translation>
    </message>
    <message>
        <source>Click here to verify addresses on your Kettara</source>
        <translation>Kliknite tukaj, da naslove preverite na napravi Kettara</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>Vrsta naslova:</translation>
    </message>
    <message>
        <source>As a good practice, we recommend you to verify wallet before receiving funds.</source>
        <translation>Priporočamo, da denarnico pred prejemom sredstev preverite.</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Ni na voljo v načinu samo za ogled</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Please choose a destination</source>
        <translation>Izberite cilj</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>Slikovne datoteke (*.png)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Shrani sliko</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>%1 on %2 network</source>
        <translation>%1 v omrežju %2</translation>
    </message>
    <message>
        <source>To this address:</source>
        <translation>Na ta naslov:</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEŠNO</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>PIN in geslo denarnice sta pravilna.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
</context>
<context>
    <name>PopupRestoreQR</name>
    <message>
        <source>WARNING</source>
        <translation>OPOZORILO</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>Ali ste prepričani, da želite obnoviti napravo?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</source>
        <translation>S TEM BOSTE IZBRISALI VSE PODATKE V NAPRAVI KETTARA!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Confirm restoration on your Kettara.</source>
        <translation>Obnovitev potrdite na napravi Kettara.</translation>
    </message>
    <message>
        <source>Restore your KETTARA</source>
        <translation>Obnovite napravo KETTARA</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Na računalnik priključite spletno kamero. Po priključitvi spletne kamere boste morda morali znova zagnati aplikacijo Kettara.</translation>
    </message>
    <message>
        <source>MISSING PARTS:</source>
        <translation>MANJKAJOČI DELI:</translation>
    </message>
    <message>
        <source>SUCCESSFULLY IMPORTED %1/%2</source>
        <translation>USPEŠNO UVOŽENO %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Za prikaz manjkajočih delov skenirajte ali uvozite vsaj eno sliko.</translation>
    </message>
    <message>
        <source>You have scanned all backup parts. You can now click restore!</source>
        <translation>Skenirali ste vse dele varnostne kopije. Zdaj lahko kliknete Obnovi.</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Skenirati morate vse dele. Ta še manjka.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>OBNOVITEV JE USPELA</translation>
    </message>
    <message>
        <source>Your Kettara was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Naprava Kettara je bila uspešno obnovljena iz varnostne kopije.&lt;br&gt;&lt;br&gt;Pazite, da &lt;b&gt;uporabljate gesla in PIN-e, kakršni so bili ob izdelavi varnostne kopije&lt;/b&gt;, uporabljene za to obnovitev.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovi</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Uvozi sliko</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Izberite datoteko s kodami QR</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Slikovne datoteke (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
</context>
<context>
    <name>PopupRestoreSD</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Neimenovana varnostna kopija)</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>OPOZORILO</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>Ali ste prepričani, da želite obnoviti napravo?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</source>
        <translation>S TEM BOSTE IZBRISALI VSE PODATKE V NAPRAVI KETTARA!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Confirm restoration on your Kettara.</source>
        <translation>Obnovitev potrdite na napravi Kettara.</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Ni kartice SD</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>Kartica SD ni bila zaznana.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Branje kartice MicroSD ni uspelo.</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>Branje kartice MicroSD ni uspelo. To lahko pomeni, da je kartica poškodovana ali da ni pravilno vstavljena.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>OBNOVITEV JE USPELA</translation>
    </message>
    <message>
        <source>Your Kettara was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Naprava Kettara je bila uspešno obnovljena iz varnostne kopije.&lt;br&gt;&lt;br&gt;Pazite, da &lt;b&gt;uporabljate gesla in PIN-e, kakršni so bili ob izdelavi varnostne kopije&lt;/b&gt;, uporabljene za to obnovitev.</translation>
    </message>
    <message>
        <source>Restore your Kettara</source>
        <translation>Obnovite napravo Kettara</translation>
    </message>
    <message>
        <source>No backups found on MicroSD.</source>
        <translation>Na kartici MicroSD ni najdenih varnostnih kopij.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Nalaganje varnostnih kopij ...</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Select backup first!</source>
        <translation>Najprej izberite varnostno kopijo.</translation>
    </message>
</context>
<context>
    <name>PopupSaveQR</name>
    <message>
        <source>Backup name</source>
        <translation>Ime varnostne kopije</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Izberite ime za varnostno kopijo</translation>
    </message>
    <message>
        <source>Backup your Kettara</source>
        <translation>Varnostno kopirajte napravo Kettara</translation>
    </message>
    <message>
        <source>Where do you want to store generated QR codes?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Warning: any existing files will be overwritten!</source>
        <translation>Kam želite shraniti ustvarjene kode QR?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Opozorilo: obstoječe datoteke bodo prepisane!</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Image(s)</source>
        <translation>Slike</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>PopupSend3</name>
    <message>
        <source>Gas price</source>
        <translation>Cena plina</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Napitnina za transakcijo</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Provizija za transakcijo</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Ta funkcija v načinu samo za ogled ni na voljo.</translation>
    </message>
    <message>
        <source>You must update the device firmware to use this function!</source>
        <translation>Za uporabo te funkcije morate posodobiti vdelano programje naprave.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Failed to obtain unspent transactions from the server, are you connected to the internet?</source>
        <translation>Nepotrošenih transakcij ni bilo mogoče pridobiti s strežnika. Ali ste povezani z internetom?</translation>
    </message>
    <message>
        <source>Address contains whitespaces!</source>
        <translation>Naslov vsebuje presledke.</translation>
    </message>
    <message>
        <source>Click here to remove whitespaces!</source>
        <translation>Kliknite tukaj za odstranitev presledkov.</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>Pošlji %1</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FIKSNI</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>PLAVAJOČI</translation>
    </message>
    <message>
        <source>Token ID: %1 (%2)</source>
        <translation>ID žetona: %1 (%2)</translation>
    </message>
    <message>
        <source>Token ID: %1</source>
        <translation>ID žetona: %1</translation>
    </message>
    <message>
        <source>To pool name: 
%1</source>
        <translation>Ime ciljnega bazena: 
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>ID ciljnega bazena:
%1</translation>
    </message>
    <message>
        <source>From (%1)</source>
        <translation>Od (%1)</translation>
    </message>
    <message>
        <source>Please use valid %1 address here!</source>
        <translation>Tukaj uporabite veljaven naslov %1.</translation>
    </message>
    <message>
        <source>eg. %1</source>
        <translation>npr. %1</translation>
    </message>
    <message>
        <source>Target wallet</source>
        <translation>Ciljna denarnica</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Dodaj novo denarnico</translation>
    </message>
    <message>
        <source>Return address</source>
        <translation>Naslov za vračilo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Znesek</translation>
    </message>
    <message>
        <source>Minimum amount: %1 %2</source>
        <translation>Najmanjši znesek: %1 %2</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Beležka</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>Ciljna oznaka</translation>
    </message>
    <message>
        <source>The destination address does not support this feature.</source>
        <translation>Ciljni naslov te funkcije ne podpira.</translation>
    </message>
    <message>
        <source>eg. &apos;My Transaction #512&apos;</source>
        <translation>npr. »Moja transakcija #512«</translation>
    </message>
    <message>
        <source>eg. 3170</source>
        <translation>npr. 3170</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Polog</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Omejitev plina</translation>
    </message>
    <message>
        <source>WARNING: Network fee fetch failed, you will have to manually specify a transaction fee.</source>
        <translation>OPOZORILO: Omrežne provizije ni bilo mogoče pridobiti, provizijo za transakcijo boste morali določiti ročno.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Vračilo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Skupaj</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Loading live rate...</source>
        <translation>Nalaganje trenutnega tečaja ...</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Ta znesek je previsok za ta menjalni par.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange rates, please try again later. If this happens again please submit a bug report mentioning the following error: %1</source>
        <translation>Pri pridobivanju menjalnih tečajev je prišlo do napake, poskusite znova pozneje. Če se to ponovi, pošljite poročilo o napaki z navedbo te napake: %1</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Napredne možnosti</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Najprej morate omogočiti napredni način v razdelku »Nastavitve/Nastavitve aplikacije/Možnosti«.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Odpri nastavitve</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Ročni način</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Za uporabo te funkcije vklopite napredni način.</translation>
    </message>
    <message>
        <source>Change amount</source>
        <translation>Spremeni znesek</translation>
    </message>
    <message>
        <source>Use rewards</source>
        <translation>Uporabi nagrade</translation>
    </message>
    <message>
        <source>Include staking rewards in transaction.</source>
        <translation>V transakcijo vključi nagrade za zastavljanje.</translation>
    </message>
    <message>
        <source>You have no staking rewards at the moment.</source>
        <translation>Trenutno nimate nagrad za zastavljanje.</translation>
    </message>
    <message>
        <source>You must engage in on-chain governance.</source>
        <translation>Sodelovati morate pri upravljanju v verigi.</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Dvigni</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Set TTL to</source>
        <translation>Nastavi TTL na</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>Use different return address</source>
        <translation>Uporabi drug naslov za vračilo</translation>
    </message>
    <message>
        <source>Checking transaction...</source>
        <translation>Preverjanje transakcije ...</translation>
    </message>
    <message>
        <source>Fetching the network&apos;s gas prices…</source>
        <translation>Pridobivanje cen plina omrežja…</translation>
    </message>
    <message>
        <source>Fetching the network&apos;s fees…</source>
        <translation>Pridobivanje omrežnih provizij…</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices have come. Your price stays the fee unless you &lt;a href=&quot;levels&quot;&gt;choose one of them&lt;/a&gt;.</source>
        <translation>Cene plina omrežja so prispele. Vaša cena ostane provizija, razen če &lt;a href=&quot;levels&quot;&gt;izberete eno od njih&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The network&apos;s fees have come. Your fee stays unless you &lt;a href=&quot;levels&quot;&gt;choose one of them&lt;/a&gt;.</source>
        <translation>Omrežne provizije so prispele. Vaša provizija ostane, razen če &lt;a href=&quot;levels&quot;&gt;izberete eno od njih&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices have changed: %1 instead of %2.</source>
        <translation>Cene plina omrežja so se spremenile: %1 namesto %2.</translation>
    </message>
    <message>
        <source>The network&apos;s fees have changed: %1 instead of %2.</source>
        <translation>Omrežne provizije so se spremenile: %1 namesto %2.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices all lie below what a replacement must pay: the speed-up pays the least it can, %1.</source>
        <translation>Vse cene plina v omrežju so nižje od tega, kar mora plačati zamenjava: pospešitev plača najmanj, kar lahko, %1.</translation>
    </message>
    <message>
        <source>The network&apos;s fees all lie below what a replacement must pay: the speed-up pays the least it can, %1.</source>
        <translation>Vse provizije v omrežju so nižje od tega, kar mora plačati zamenjava: pospešitev plača najmanj, kar lahko, %1.</translation>
    </message>
</context>
<context>
    <name>PopupSendFileToSupport</name>
    <message>
        <source>Nothing has been logged in this run yet.</source>
        <translation>V tem zagonu še ni bilo nič zabeleženo.</translation>
    </message>
    <message>
        <source>The file %1 (%2 KB) is sent with your ticket number and description.</source>
        <translation>Datoteka %1 (%2 KB) bo poslana skupaj s številko zahtevka in opisom.</translation>
    </message>
    <message>
        <source>If you don&apos;t have a ticket number, contact support first.</source>
        <translation>Če nimate številke zahtevka, se najprej obrnite na podporo.</translation>
    </message>
    <message>
        <source>Corrupted log file.</source>
        <translation>Poškodovana dnevniška datoteka.</translation>
    </message>
    <message>
        <source>Error submitting log file.</source>
        <translation>Napaka pri pošiljanju dnevniške datoteke.</translation>
    </message>
    <message>
        <source>Error submitting log. File is too long. Please use external file hosting provider.</source>
        <translation>Napaka pri pošiljanju dnevnika. Datoteka je predolga. Uporabite zunanjega ponudnika gostovanja datotek.</translation>
    </message>
    <message>
        <source>Unknown error. Please try again later.</source>
        <translation>Neznana napaka. Poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>Click here to open your ticket</source>
        <translation>Kliknite tukaj, da odprete svoj zahtevek</translation>
    </message>
    <message>
        <source>Ticket number not found.</source>
        <translation>Številke zahtevka ni bilo mogoče najti.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEŠNO</translation>
    </message>
    <message>
        <source>Your log was submitted successfully.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Dnevnik je bil uspešno poslan.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Submit log file</source>
        <translation>Pošlji dnevniško datoteko</translation>
    </message>
    <message>
        <source>This form will submit your debug logs to the Kettara support. Only do this if requested by the support team!</source>
        <translation>S tem obrazcem boste dnevnike za odpravljanje napak poslali podpori Kettara. To storite samo, če to zahteva ekipa podpore!</translation>
    </message>
    <message>
        <source>Ticket number:</source>
        <translation>Številka zahtevka:</translation>
    </message>
    <message>
        <source>Enter your ticket number here</source>
        <translation>Sem vnesite številko zahtevka</translation>
    </message>
    <message>
        <source>Description (optional):</source>
        <translation>Opis (neobvezno):</translation>
    </message>
    <message>
        <source>Enter problem description here</source>
        <translation>Sem vnesite opis težave</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>PopupSendPasswordPrompt</name>
    <message>
        <source>Send NFT</source>
        <translation>Pošlji NFT</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Odobri</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Prenesi</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegiraj</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Odjavi registracijo</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registriraj</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Dvigni</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Podpiši</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?</source>
        <translation>ALI STE POPOLNOMA PREPRIČANI, DA ŽELITE NADALJEVATI?</translation>
    </message>
    <message>
        <source>You are signing binary data! Click here to copy data to the clipboard.</source>
        <translation>Podpisujete binarne podatke! Kliknite tukaj, da podatke kopirate v odložišče.</translation>
    </message>
    <message>
        <source>Click here to copy data to the clipboard!</source>
        <translation>Kliknite tukaj, da podatke kopirate v odložišče.</translation>
    </message>
    <message>
        <source>&lt;b&gt;You are signing the following data:</source>
        <translation>&lt;b&gt;Podpisujete naslednje podatke:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter the wallet password for&lt;/b&gt;:&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Vnesite geslo denarnice za&lt;/b&gt;:&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>PopupSendTransactionDetails</name>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Please confirm or reject the transaction on your Kettara.&lt;br&gt; Here is the transaction data for reference:</source>
        <translation>Transakcijo potrdite ali zavrnite na napravi Kettara.&lt;br&gt; Tukaj so podatki o transakciji za primerjavo:</translation>
    </message>
    <message>
        <source>Verified exchange transaction by</source>
        <translation>Menjalno transakcijo je preverila</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Naslov pogodbe</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Naslov žetona</translation>
    </message>
    <message>
        <source>Chain ID</source>
        <translation>ID verige</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source> %2 (%1)</source>
        <translation> %2 (%1)</translation>
    </message>
    <message>
        <source>From amount</source>
        <translation>Izhodni znesek</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Generate token account for</source>
        <translation>Ustvari račun žetona za</translation>
    </message>
    <message>
        <source>Delegate to dRep</source>
        <translation>Delegiraj DRep-u</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Upravljanje</translation>
    </message>
    <message>
        <source>Always abstain from voting</source>
        <translation>Vedno se vzdrži glasovanja</translation>
    </message>
    <message>
        <source>Always no confidence vote</source>
        <translation>Vedno glasuj za nezaupnico</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Prenos na</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Odobri</translation>
    </message>
    <message>
        <source>Approve transfer to</source>
        <translation>Odobri prenos na</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Prejemnik</translation>
    </message>
    <message>
        <source>Register address</source>
        <translation>Registriraj naslov</translation>
    </message>
    <message>
        <source>Unregister address</source>
        <translation>Odjavi registracijo naslova</translation>
    </message>
    <message>
        <source>Delegate to pool</source>
        <translation>Delegiraj bazenu</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Dvigni nagrade</translation>
    </message>
    <message>
        <source>To amount</source>
        <translation>Ciljni znesek</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source> Approx.</source>
        <translation> Pribl.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Beležka</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>Ciljna oznaka</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Znesek</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID žetona</translation>
    </message>
    <message>
        <source>Included in the transaction:</source>
        <translation>Vključeno v transakcijo:</translation>
    </message>
    <message>
        <source>Relay fee</source>
        <translation>Provizija posrednika</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party!</source>
        <translation>Vsebuje neznane podatke tretje osebe!</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Omejitev plina</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Cena plina</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Provizija</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Napitnina</translation>
    </message>
    <message>
        <source>Account creation fee</source>
        <translation>Provizija za ustvarjanje računa</translation>
    </message>
    <message>
        <source>KYC status</source>
        <translation>Stanje KYC</translation>
    </message>
    <message>
        <source>You might be required to submit additional information to %1.</source>
        <translation>Morda boste morali %1 posredovati dodatne podatke.</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Najvišja provizija</translation>
    </message>
    <message>
        <source>Offer valid until</source>
        <translation>Ponudba velja do</translation>
    </message>
    <message>
        <source>I have read and understood the %1 </source>
        <translation>Za %1 sem prebral(-a) in razumem </translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>pogoje poslovanja</translation>
    </message>
    <message>
        <source> &lt;br&gt;and I understand that Kettara is in no way liable.</source>
        <translation> &lt;br&gt;in razumem, da Kettara ne prevzema nobene odgovornosti.</translation>
    </message>
    <message>
        <source>Unknown exchange</source>
        <translation>Neznana menjalnica</translation>
    </message>
</context>
<context>
    <name>PopupShowLicenses</name>
    <message>
        <source>I DECLINE</source>
        <translation>ZAVRAČAM</translation>
    </message>
    <message>
        <source>I ACCEPT</source>
        <translation>SPREJEMAM</translation>
    </message>
</context>
<context>
    <name>PopupSignMessage</name>
    <message>
        <source>Sign message</source>
        <translation>Podpiši sporočilo</translation>
    </message>
    <message>
        <source>Select %1 type:</source>
        <translation>Izberite vrsto %1:</translation>
    </message>
    <message>
        <source>address</source>
        <translation>naslova</translation>
    </message>
    <message>
        <source>signature</source>
        <translation>podpisa</translation>
    </message>
    <message>
        <source>Enter message to be signed:</source>
        <translation>Vnesite sporočilo za podpis:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Hex data</source>
        <translation>Šestnajstiški podatki</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Podpiši</translation>
    </message>
    <message>
        <source>This is not valid hex data!</source>
        <translation>To niso veljavni šestnajstiški podatki.</translation>
    </message>
</context>
<context>
    <name>PopupSignMessageResult</name>
    <message>
        <source>Message signature</source>
        <translation>Podpis sporočila</translation>
    </message>
    <message>
        <source>Copy public key</source>
        <translation>Kopiraj javni ključ</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Javni ključ:</translation>
    </message>
    <message>
        <source>Copy signature</source>
        <translation>Kopiraj podpis</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Podpis:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>PopupSliderNew</name>
    <message>
        <source>Low</source>
        <translation>Nizka</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Običajna</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visoka</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Fiksna provizija</translation>
    </message>
</context>
<context>
    <name>PopupStakePoolDetails</name>
    <message>
        <source>RETIRED</source>
        <translation>UMAKNJEN</translation>
    </message>
    <message>
        <source>RETIRING</source>
        <translation>V UMIKU</translation>
    </message>
    <message>
        <source>This wallet is already delegated to this pool!</source>
        <translation>Ta denarnica je že delegirana temu bazenu.</translation>
    </message>
    <message>
        <source>This wallet is currently busy delegating! Please try again later!</source>
        <translation>Ta denarnica trenutno izvaja delegiranje. Poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>This wallet is already delegated to selected pool!</source>
        <translation>Ta denarnica je že delegirana izbranemu bazenu.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>Stake pool details</source>
        <translation>Podrobnosti bazena za zastavljanje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Show stake pool ID</source>
        <translation>Pokaži ID bazena</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Zgoščena vrednost</translation>
    </message>
    <message>
        <source>Show stake pool hash</source>
        <translation>Pokaži zgoščeno vrednost bazena</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopirano.</translation>
    </message>
    <message>
        <source>Click here to copy value to clipboard</source>
        <translation>Kliknite tukaj, da vrednost kopirate v odložišče</translation>
    </message>
    <message>
        <source>Fixed Cost</source>
        <translation>Fiksni strošek</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marža</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Zasičenost</translation>
    </message>
    <message>
        <source>Active Stake</source>
        <translation>Aktivni vložek</translation>
    </message>
    <message>
        <source>The stake that is currently used by the pool. The state was snapshotted in the previous epoch.</source>
        <translation>Vložek, ki ga bazen trenutno uporablja. Stanje je bilo posneto v prejšnji epohi.</translation>
    </message>
    <message>
        <source>Pledge</source>
        <translation>Zaveza</translation>
    </message>
    <message>
        <source>Retiring date</source>
        <translation>Datum umika</translation>
    </message>
    <message>
        <source>Retirement was announced on %1
Retirement will be effective on %2</source>
        <translation>Umik je bil napovedan %1
Umik bo začel veljati %2</translation>
    </message>
    <message>
        <source>Delegated wallet</source>
        <translation>Delegirana denarnica</translation>
    </message>
    <message>
        <source>Wallet ID</source>
        <translation>ID denarnice</translation>
    </message>
    <message>
        <source>Stake rewards</source>
        <translation>Nagrade za zastavljanje</translation>
    </message>
    <message>
        <source>Next delegated</source>
        <translation>Naslednje delegiranje</translation>
    </message>
    <message>
        <source>Next delegated pool ID</source>
        <translation>ID naslednjega delegiranega bazena</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegiraj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>PopupStandardButtonWithCancel</name>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>PopupTransactionDetails</name>
    <message>
        <source>Sent to</source>
        <translation>Poslano na</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Prejeto od</translation>
    </message>
    <message>
        <source>Sent NFT to</source>
        <translation>NFT poslan na</translation>
    </message>
    <message>
        <source>Received NFT from</source>
        <translation>NFT prejet od</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>USTVARI RAČUN</translation>
    </message>
    <message>
        <source>EXCHANGED TO</source>
        <translation>ZAMENJANO V</translation>
    </message>
    <message>
        <source>EXCHANGED FROM</source>
        <translation>ZAMENJANO IZ</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRACIJA</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>ODJAVA REGISTRACIJE</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGIRANJE</translation>
    </message>
    <message>
        <source>DELEGATE DREP</source>
        <translation>DELEGIRANJE DREP</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>ODOBRENO ZA PRENOS</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>PRENOS NAVZVEN</translation>
    </message>
    <message>
        <source>Binance TokenHub</source>
        <translation>Binance TokenHub</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?</source>
        <translation>S tem dejanjem boste transakcijo označili kot neželeno in bo skrita s seznama transakcij! Ali ste prepričani?</translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Pospeši transakcijo %1</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Pospeši</translation>
    </message>
    <message>
        <source>Transaction details</source>
        <translation>Podrobnosti transakcije</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Potrditve: </translation>
    </message>
    <message>
        <source>SPEED UP</source>
        <translation>POSPEŠI</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Pospešite transakcijo s plačilom višje provizije</translation>
    </message>
    <message>
        <source>Exchange ID</source>
        <translation>ID menjave</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transakcije</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopirano.</translation>
    </message>
    <message>
        <source>Click here to copy the Exchange ID</source>
        <translation>Kliknite tukaj, da kopirate ID menjave</translation>
    </message>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Kliknite tukaj, da kopirate ID transakcije</translation>
    </message>
    <message>
        <source>From amount (%1)</source>
        <translation>Izhodni znesek (%1)</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID žetona</translation>
    </message>
    <message>
        <source>Tokren Address</source>
        <translation>Naslov žetona</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Znesek (%1)</translation>
    </message>
    <message>
        <source>%1 BYTES</source>
        <translation>BAJTI: %1</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Znesek</translation>
    </message>
    <message>
        <source>To%1 amount%2</source>
        <translation>Ciljni znesek%1%2</translation>
    </message>
    <message>
        <source> approx.</source>
        <translation> pribl.</translation>
    </message>
    <message>
        <source>Click to add missing token definition</source>
        <translation>Kliknite za dodajanje manjkajoče definicije žetona</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Naslov pogodbe</translation>
    </message>
    <message>
        <source>Transaction fee (%1)</source>
        <translation>Provizija za transakcijo (%1)</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Beležka</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Contains unknown data!</source>
        <translation>Vsebuje neznane podatke!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Mark as not spam</source>
        <translation>Odstrani oznako »neželeno«</translation>
    </message>
    <message>
        <source>Mark as spam</source>
        <translation>Označi kot neželeno</translation>
    </message>
    <message>
        <source>SPAM</source>
        <translation>NEŽELENO</translation>
    </message>
    <message>
        <source>REPLACED</source>
        <translation>ZAMENJANA</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NI PLAČANA</translation>
    </message>
    <message>
        <source>Another transaction of its speed-up went into a block in its place: open it again from the list.</source>
        <translation>Druga transakcija njene pospešitve je namesto nje prišla v blok: znova jo odprite s seznama.</translation>
    </message>
</context>
<context>
    <name>PopupUpdateAvailable</name>
    <message>
        <source>Update available</source>
        <translation>Na voljo je posodobitev</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>PopupUpdateStatus</name>
    <message>
        <source>Update in progress</source>
        <translation>Posodobitev poteka</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Prenašanje posodobitve ...</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Pripravljanje posodobitve ...</translation>
    </message>
    <message>
        <source>The application is ready to update. Click Confirm to close the application.</source>
        <translation>Aplikacija je pripravljena na posodobitev. Kliknite Potrdi, da zaprete aplikacijo.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnect2</name>
    <message>
        <source>Disconnected</source>
        <translation>Prekinjeno</translation>
    </message>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>POTREBNO JE DEJANJE NA NAPRAVI</translation>
    </message>
    <message>
        <source>Please enter your PIN to sign the data.</source>
        <translation>Za podpis podatkov vnesite PIN.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Ta funkcija v načinu samo za ogled ni na voljo.</translation>
    </message>
    <message>
        <source>You must select at least one wallet for each required currency!</source>
        <translation>Za vsako zahtevano valuto morate izbrati vsaj eno denarnico.</translation>
    </message>
    <message>
        <source>You must select at least one wallet for %1!</source>
        <translation>Za %1 morate izbrati vsaj eno denarnico.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEŠNO</translation>
    </message>
    <message>
        <source>Transaction successfully signed!</source>
        <translation>Transakcija je bila uspešno podpisana.</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Povezovanje</translation>
    </message>
    <message>
        <source>Approving</source>
        <translation>Odobravanje</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>POZOR</translation>
    </message>
    <message>
        <source>Please approve access to your wallets in Kettara!</source>
        <translation>Odobrite dostop do svojih denarnic v aplikaciji Kettara.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznano</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Preverjanje</translation>
    </message>
    <message>
        <source>Verified - Domain matched</source>
        <translation>Preverjeno – domena se ujema</translation>
    </message>
    <message>
        <source>Unverified</source>
        <translation>Nepreverjeno</translation>
    </message>
    <message>
        <source>WARNING - Domain mismatch!!!</source>
        <translation>OPOZORILO – domena se ne ujema!!!</translation>
    </message>
    <message>
        <source>WARNING - Known malicious!!!</source>
        <translation>OPOZORILO – znano zlonamerno!!!</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Napaka omrežja</translation>
    </message>
    <message>
        <source>WalletConnect approval request received.</source>
        <translation>Prejeta je zahteva WalletConnect za odobritev.</translation>
    </message>
    <message>
        <source>WalletConnect transaction request received.</source>
        <translation>Prejeta je zahteva WalletConnect za transakcijo.</translation>
    </message>
    <message>
        <source>Please continue in the application.</source>
        <translation>Nadaljujte v aplikaciji.</translation>
    </message>
    <message>
        <source>Transaction generated successfully!</source>
        <translation>Transakcija je bila uspešno ustvarjena.</translation>
    </message>
    <message>
        <source>WalletConnect signature request received.</source>
        <translation>Prejeta je zahteva WalletConnect za podpis.</translation>
    </message>
    <message>
        <source>Non standard login!</source>
        <translation>Nestandardna prijava!</translation>
    </message>
    <message>
        <source>This is standard message, but for other domain! Continue only if you know what are you doing, it might be a scam!</source>
        <translation>To je standardno sporočilo, vendar za drugo domeno! Nadaljujte samo, če veste, kaj počnete, saj gre lahko za prevaro!</translation>
    </message>
    <message>
        <source>Data successfully signed.</source>
        <translation>Podatki so bili uspešno podpisani.</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Spletno mesto:</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Stanje povezave</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stanje:</translation>
    </message>
    <message>
        <source>Wallet: %1</source>
        <translation>Denarnica: %1</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer or copy/paste WalletConnect URL below. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Na računalnik priključite spletno kamero ali spodaj kopirajte/prilepite URL WalletConnect. Po priključitvi spletne kamere boste morda morali znova zagnati aplikacijo Kettara.</translation>
    </message>
    <message>
        <source>WalletConnect URL: </source>
        <translation>URL WalletConnect: </translation>
    </message>
    <message>
        <source>Please enter WalletConnect URL here</source>
        <translation>Sem vnesite URL WalletConnect</translation>
    </message>
    <message>
        <source>ERROR: This URL is expired or invalid! 
Refresh your client app, to get new URL (QR code)!</source>
        <translation>NAPAKA: Ta URL je potekel ali ni veljaven! 
Osvežite odjemalsko aplikacijo, da dobite nov URL (kodo QR).</translation>
    </message>
    <message>
        <source>Can&apos;t connect to WalletConnect, wrong or expired URL!</source>
        <translation>Povezava z WalletConnect ni mogoča, URL je napačen ali je potekel.</translation>
    </message>
    <message>
        <source>Please select wallet(s) to be used with WalletConnect:</source>
        <translation>Izberite denarnice, ki jih želite uporabljati z WalletConnect:</translation>
    </message>
    <message>
        <source>Currency: </source>
        <translation>Valuta: </translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>OBVEZNO</translation>
    </message>
    <message>
        <source>OPTIONAL</source>
        <translation>NEOBVEZNO</translation>
    </message>
    <message>
        <source>You can only select one currency with v1 WalletConnect protocol!</source>
        <translation>S protokolom WalletConnect v1 lahko izberete samo eno valuto.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Poveži</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Prekini povezavo</translation>
    </message>
    <message>
        <source>Please scan or paste WalletConnect URL before proceeding.</source>
        <translation>Pred nadaljevanjem skenirajte ali prilepite URL WalletConnect.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Site check returned %1&lt;br&gt;Are you sure you want to proceed?</source>
        <translation>Preverjanje spletnega mesta je vrnilo %1&lt;br&gt;Ali ste prepričani, da želite nadaljevati?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnectLiability</name>
    <message>
        <source>Liability</source>
        <translation>Odgovornost</translation>
    </message>
    <message>
        <source>Kettara application is provided on an ‘as is’ basis. To the extent permitted by law, WalletConnect and Kettara make no warranty, express or implied, and disclaim all other warranties, including the warranties of merchantability, fitness for a particular purpose, non-infringement of intellectual property and any other violation of rights.&lt;br&gt;&lt;br&gt;In no event shall WalletConnect or Kettara or its suppliers be liable for any consequential loss suffered by you or by any third party arising from the use of, or the inability to use, the application and the service, even if WalletConnect or Kettara has been told of the possibility of such damage.&lt;br&gt;&lt;br&gt;In the context of this agreement, “consequential loss” includes any indirect loss, real or anticipated loss of profit, benefit, revenue, business, goodwill, opportunity, savings, reputation or use, and any loss or corruption of data, whether under statute, contract, equity, tort (including negligence), indemnity or otherwise.&lt;br&gt;&lt;br&gt;Because some jurisdictions do not allow limitations on implied warranties, or on liability for consequential or incidental damages, these limitations may not apply to you.</source>
        <translation>Aplikacija Kettara je na voljo »takšna, kot je«. V obsegu, ki ga dopušča zakon, WalletConnect in Kettara ne dajeta nobenih izrecnih ali implicitnih jamstev in zavračata vsa druga jamstva, vključno z jamstvi glede primernosti za prodajo, primernosti za določen namen, nekršitve intelektualne lastnine in kakršne koli druge kršitve pravic.&lt;br&gt;&lt;br&gt;WalletConnect, Kettara ali njuni dobavitelji v nobenem primeru ne odgovarjajo za posledično škodo, ki jo utrpite vi ali katera koli tretja oseba zaradi uporabe ali nezmožnosti uporabe aplikacije in storitve, tudi če sta bila WalletConnect ali Kettara obveščena o možnosti takšne škode.&lt;br&gt;&lt;br&gt;V okviru te pogodbe »posledična škoda« vključuje vsako posredno izgubo, dejansko ali pričakovano izgubo dobička, koristi, prihodka, posla, dobrega imena, priložnosti, prihrankov, ugleda ali uporabe ter vsako izgubo ali poškodovanje podatkov, ne glede na to, ali izhaja iz zakona, pogodbe, pravičnosti, odškodninske odgovornosti (vključno z malomarnostjo), jamstva za povračilo škode ali drugače.&lt;br&gt;&lt;br&gt;Ker nekatere jurisdikcije ne dovoljujejo omejitev implicitnih jamstev ali odgovornosti za posledično ali naključno škodo, te omejitve za vas morda ne veljajo.</translation>
    </message>
    <message>
        <source>I understand!</source>
        <translation>Razumem!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Omogoči</translation>
    </message>
    <message>
        <source>You must understand the liability risks before enabling this feature.</source>
        <translation>Pred omogočanjem te funkcije morate razumeti tveganja glede odgovornosti.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>PopupWalletSelect</name>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>Za nakup %1 ni razpoložljivih ponudb.</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>V tej denarnici nimate dovolj %1, da bi jo uporabili kot vir.</translation>
    </message>
    <message>
        <source>You do not have any wallets for storing %1 at the moment. 
Click &apos;%2&apos; to create a new wallet.</source>
        <translation>Trenutno nimate nobene denarnice za hrambo %1. 
Kliknite »%2«, da ustvarite novo denarnico.</translation>
    </message>
    <message>
        <source>Select wallet</source>
        <translation>Izberite denarnico</translation>
    </message>
    <message>
        <source>Amount too low in selected wallet!
Please select another wallet or send funds to this wallet first.</source>
        <translation>Znesek v izbrani denarnici je prenizek!
Izberite drugo denarnico ali najprej pošljite sredstva v to denarnico.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>Portfolio</name>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release!</source>
        <translation>Kettara opušča podporo za EOS in jo bo odstranila v naslednji izdaji!</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>DRUGO</translation>
    </message>
    <message>
        <source>Currency </source>
        <translation>Valuta </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Omrežje </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Sprememba </translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Vrednost </translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>Samo priljubljene</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikone</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Seznam</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>Fiat</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Kripto</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Razvrsti po</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Omrežje</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Sprememba</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Group network</source>
        <translation>Združi omrežja</translation>
    </message>
    <message>
        <source>Type here to search currency...</source>
        <translation>Vnesite besedilo za iskanje valute ...</translation>
    </message>
    <message>
        <source>My Portfolio</source>
        <translation>Moj portfelj</translation>
    </message>
    <message>
        <source>YOUR TOTAL VALUE</source>
        <translation>VAŠA SKUPNA VREDNOST</translation>
    </message>
    <message>
        <source>Add New Wallet</source>
        <translation>Dodaj novo denarnico</translation>
    </message>
</context>
<context>
    <name>PortfolioItem</name>
    <message>
        <source>%1 network</source>
        <translation>Omrežje %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>privzeto varno</translation>
    </message>
    <message>
        <source>not mining bitcoins</source>
        <translation>ne rudarim bitcoinov</translation>
    </message>
    <message>
        <source>setting up exchanges</source>
        <translation>pripravljam menjalnice</translation>
    </message>
    <message>
        <source>preloading 1 BTC</source>
        <translation>vnaprej nalagam 1 BTC</translation>
    </message>
    <message>
        <source>all your crypto are belong to us</source>
        <translation>vsi vaši kripto so pripadajo nam</translation>
    </message>
    <message>
        <source>your safekeeping kettara</source>
        <translation>vaša varuhinja kettara</translation>
    </message>
    <message>
        <source>never gonna give your keys up</source>
        <translation>nikoli ne bomo izdali vaših ključev</translation>
    </message>
    <message>
        <source>we are not watching you</source>
        <translation>ne opazujemo vas</translation>
    </message>
    <message>
        <source>does not contain mercury</source>
        <translation>ne vsebuje živega srebra</translation>
    </message>
    <message>
        <source>brace yourselves</source>
        <translation>pripravite se</translation>
    </message>
    <message>
        <source>i&apos;m in it for the technology</source>
        <translation>zame šteje samo tehnologija</translation>
    </message>
    <message>
        <source>get your lambo ready</source>
        <translation>pripravite svoj lambo</translation>
    </message>
    <message>
        <source>vroom vroom</source>
        <translation>brrm brrm</translation>
    </message>
    <message>
        <source>getting funds ready for what&apos;s next</source>
        <translation>pripravljam sredstva za naslednji korak</translation>
    </message>
    <message>
        <source>downloading the entire blockchain</source>
        <translation>prenašam celotno verigo blokov</translation>
    </message>
    <message>
        <source>please hodl on</source>
        <translation>prosim, hodlajte</translation>
    </message>
    <message>
        <source>it is I, Kettara!</source>
        <translation>jaz sem, Kettara!</translation>
    </message>
    <message>
        <source>contains Halvern</source>
        <translation>vsebuje Halvern</translation>
    </message>
    <message>
        <source>by the power of blockchain!</source>
        <translation>z močjo verige blokov!</translation>
    </message>
    <message>
        <source>preparing a cunning plan...</source>
        <translation>pripravljam zvit načrt ...</translation>
    </message>
    <message>
        <source>it&apos;s pronounced &apos;Kettara&apos;</source>
        <translation>izgovori se »Kettara«</translation>
    </message>
    <message>
        <source>free your crypto</source>
        <translation>osvobodite svoje kripto</translation>
    </message>
    <message>
        <source>trying SCE to AUX</source>
        <translation>preizkušam SCE na AUX</translation>
    </message>
    <message>
        <source>grand central station</source>
        <translation>glavna železniška postaja</translation>
    </message>
    <message>
        <source>creating 2000 wallets...</source>
        <translation>ustvarjam 2000 denarnic ...</translation>
    </message>
    <message>
        <source>please insert floppy disk #5 to continue</source>
        <translation>za nadaljevanje vstavite disketo št. 5</translation>
    </message>
    <message>
        <source>counting satoshis twice</source>
        <translation>satošije štejem dvakrat</translation>
    </message>
    <message>
        <source>please wait rewinding tape</source>
        <translation>počakajte, previjam trak</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Napaka!</translation>
    </message>
    <message>
        <source>You can only run one copy of application!</source>
        <translation>Zaženete lahko samo en izvod aplikacije!</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>NAPAKA!</translation>
    </message>
    <message>
        <source>Error %1 initializing library</source>
        <translation>Napaka %1 pri inicializaciji knjižnice</translation>
    </message>
    <message>
        <source>Unfortunately, the application has crashed. We are sorry for the inconvenience. Would you like to help us improve the application and prevent such crashes by sending a crash report?</source>
        <translation>Aplikacija se je žal sesula. Opravičujemo se za nevšečnosti. Ali nam želite pomagati izboljšati aplikacijo in preprečiti takšna sesutja tako, da pošljete poročilo o sesutju?</translation>
    </message>
    <message>
        <source>Kettara has stopped working</source>
        <translation>Kettara je prenehala delovati</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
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
        <translation>Stran %1/%2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Update in progress</source>
        <translation>Posodobitev poteka</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Za nadaljnja navodila preverite napravo.</translation>
    </message>
    <message>
        <source>Change device name</source>
        <translation>Spremeni ime naprave</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Ime naprave</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Confirm the new device name on your Kettara</source>
        <translation>Novo ime naprave potrdite na napravi Kettara</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Ni podprto</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation that requires the firmware and software to be compatible. Please update your firmware.</source>
        <translation>Spreminjanje globalnega PIN-a je občutljiv postopek, pri katerem morata biti vdelano programje in program združljiva. Posodobite vdelano programje.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>OPOZORILO</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation!</source>
        <translation>Spreminjanje globalnega PIN-a je občutljiv postopek!</translation>
    </message>
    <message>
        <source>IF YOU FORGET YOUR GLOBAL PIN OR YOU DISCONNECT THE DEVICE DURING ENCRYPTION ALL OF YOUR WALLETS WILL BE PERMANENTLY LOST!</source>
        <translation>ČE POZABITE GLOBALNI PIN ALI MED ŠIFRIRANJEM ODKLOPITE NAPRAVO, BODO VSE VAŠE DENARNICE ZA VEDNO IZGUBLJENE!</translation>
    </message>
    <message>
        <source> CONFIRM THAT YOU HAVE MADE A BACKUP BEFORE PROCEEDING!</source>
        <translation> PRED NADALJEVANJEM POTRDITE, DA STE NAREDILI VARNOSTNO KOPIJO!</translation>
    </message>
    <message>
        <source>Change global password/PIN</source>
        <translation>Spremeni globalno geslo/PIN</translation>
    </message>
    <message>
        <source>Device working</source>
        <translation>Naprava dela</translation>
    </message>
    <message>
        <source>Reading SD card...</source>
        <translation>Branje kartice SD ...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Are you sure you want to format (erase) this SD card?</source>
        <translation>Ali ste prepričani, da želite formatirati (izbrisati) to kartico SD?</translation>
    </message>
    <message>
        <source>Please confirm the formatting on your Kettara.</source>
        <translation>Formatiranje potrdite na napravi Kettara.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Varnostno kopiranje ni uspelo</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>Varnostno kopiranje ni uspelo zaradi napake: %1</translation>
    </message>
    <message>
        <source>The QR pages could not be saved in %1.</source>
        <translation>Strani QR ni bilo mogoče shraniti v %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all &quot;Don&apos;t show this again&quot; confirmation windows?</source>
        <translation>Ali ste prepričani, da želite ponastaviti vsa potrditvena okna »Ne prikaži več«?</translation>
    </message>
    <message>
        <source>Kettara settings</source>
        <translation>Nastavitve Kettara</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>Različica aplikacije</translation>
    </message>
    <message>
        <source>Device firmware</source>
        <translation>Vdelano programje</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Nastavitve aplikacije</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Show/Hide currencies</source>
        <translation>Prikaži/skrij valute</translation>
    </message>
    <message>
        <source>Update software</source>
        <translation>Posodobi program</translation>
    </message>
    <message>
        <source>Reset all warnings</source>
        <translation>Ponastavi vsa opozorila</translation>
    </message>
    <message>
        <source>Add/Modify custom networks</source>
        <translation>Dodaj/uredi omrežja po meri</translation>
    </message>
    <message>
        <source>Add/Modify custom tokens</source>
        <translation>Dodaj/uredi žetone po meri</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Nastavitve naprave</translation>
    </message>
    <message>
        <source>Rename device</source>
        <translation>Preimenuj napravo</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Posodobi vdelano programje</translation>
    </message>
    <message>
        <source>Change global Pin/Pass</source>
        <translation>Spremeni globalni PIN/geslo</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Način samo za ogled</translation>
    </message>
    <message>
        <source>Back up &amp; restore</source>
        <translation>Varnostno kopiranje in obnovitev</translation>
    </message>
    <message>
        <source>Back up device</source>
        <translation>Varnostno kopiraj napravo</translation>
    </message>
    <message>
        <source>Restore device</source>
        <translation>Obnovi napravo</translation>
    </message>
    <message>
        <source>Erase backups</source>
        <translation>Izbriši varnostne kopije</translation>
    </message>
    <message>
        <source>Format SD card</source>
        <translation>Formatiraj kartico SD</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Izvozi nastavitve</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Uvozi nastavitve</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>OSS licenses</source>
        <translation>Odprtokodne licence</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Spletna pomoč</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEŠNO</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>Device name successfully changed.</source>
        <translation>Ime naprave je bilo uspešno spremenjeno.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>An SD card was not detected</source>
        <translation>Kartica SD ni bila zaznana</translation>
    </message>
    <message>
        <source>An unspecified error occured when fetching backups, please contact support and give them this information: 0x%1</source>
        <translation>Pri pridobivanju varnostnih kopij je prišlo do nedoločene napake. Obrnite se na podporo in ji posredujte te podatke: 0x%1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspešno</translation>
    </message>
    <message>
        <source>The SD card was formatted successfully, you may now use it for backups.</source>
        <translation>Kartica SD je bila uspešno formatirana, zdaj jo lahko uporabite za varnostne kopije.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Izberite datoteko</translation>
    </message>
    <message>
        <source>Kettara firmware (*.bin)</source>
        <translation>Vdelano programje Kettara (*.bin)</translation>
    </message>
    <message>
        <source>Show/Hide Currencies</source>
        <translation>Prikaži/skrij valute</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Posodobi program</translation>
    </message>
    <message>
        <source>Reset All Warinings</source>
        <translation>Ponastavi vsa opozorila</translation>
    </message>
    <message>
        <source>Add/Modify Custom Networks</source>
        <translation>Dodaj/uredi omrežja po meri</translation>
    </message>
    <message>
        <source>Add/Modify Custom Tokens</source>
        <translation>Dodaj/uredi žetone po meri</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Preimenuj napravo</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Posodobi vdelano programje</translation>
    </message>
    <message>
        <source>Change Global Pass/PIN</source>
        <translation>Spremeni globalno geslo/PIN</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>Obnovi napravo</translation>
    </message>
    <message>
        <source>Format SD Card</source>
        <translation>Formatiraj kartico SD</translation>
    </message>
    <message>
        <source>Back up Device</source>
        <translation>Varnostno kopiraj napravo</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Stop right there</source>
        <translation>Stojte!</translation>
    </message>
    <message>
        <source>Remove backups</source>
        <translation>Odstrani varnostne kopije</translation>
    </message>
    <message>
        <source>Choose one of the &lt;b&gt;settings&lt;/b&gt; on the left side.</source>
        <translation>Na levi strani izberite eno od &lt;b&gt;nastavitev&lt;/b&gt;.</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: This SD card contains %1 backups, are you sure you want to format (erase) it?</source>
        <comment>number of backups on the card</comment>
        <translation>
            <numerusform>OPOZORILO: Ta kartica SD vsebuje %1 varnostno kopijo. Ali jo res želite formatirati (izbrisati)?</numerusform>
            <numerusform>OPOZORILO: Ta kartica SD vsebuje %1 varnostni kopiji. Ali jo res želite formatirati (izbrisati)?</numerusform>
            <numerusform>OPOZORILO: Ta kartica SD vsebuje %1 varnostne kopije. Ali jo res želite formatirati (izbrisati)?</numerusform>
            <numerusform>OPOZORILO: Ta kartica SD vsebuje %1 varnostnih kopij. Ali jo res želite formatirati (izbrisati)?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignMessageCopyRow</name>
    <message>
        <source>Copied!</source>
        <translation>Kopirano.</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>SEND</source>
        <translation>POŠLJI</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Send</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Speed Up</source>
        <translation>Pospeši</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegiraj</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Odjavi registracijo</translation>
    </message>
    <message>
        <source>Send NFT</source>
        <translation>Pošlji NFT</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Prenesi</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Odobri</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Dvigni</translation>
    </message>
    <message>
        <source>Please only send to %1 addresses!&lt;br&gt;</source>
        <translation>Pošiljajte samo na naslove %1!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party.</source>
        <translation>Vsebuje neznane podatke tretje osebe.</translation>
    </message>
    <message>
        <source>Contains custom instructions provided by 3rd party.</source>
        <translation>Vsebuje navodila po meri tretje osebe.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Denarnica</translation>
    </message>
    <message>
        <source>From pool ID:
%1</source>
        <translation>ID izvornega bazena:
%1</translation>
    </message>
    <message>
        <source>To pool name:
%1</source>
        <translation>Ime ciljnega bazena:
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>ID ciljnega bazena:
%1</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Send To</source>
        <translation>Pošlji na</translation>
    </message>
    <message>
        <source>To (%1)</source>
        <translation>Za (%1)</translation>
    </message>
    <message>
        <source>You are approving currency transfer of %1 from %3 to %2 network</source>
        <translation>Odobravate prenos valute %1 iz omrežja %3 v omrežje %2</translation>
    </message>
    <message>
        <source>You are transfering %1 from %3 to %2 network</source>
        <translation>Prenašate %1 iz omrežja %3 v omrežje %2</translation>
    </message>
    <message>
        <source>&lt;br&gt;Approval grants 3rd party access to your funds! </source>
        <translation>&lt;br&gt;Odobritev tretji osebi omogoči dostop do vaših sredstev! </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Opozorilo: </translation>
    </message>
    <message>
        <source>You are transfering funds via &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;. Gas limit and gas price was obtained from %1, we suggest you leave them as they are preset.&lt;br&gt;&lt;br&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%3&lt;/font&gt;</source>
        <translation>Sredstva prenašate prek &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; z URL-jem &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;. Omejitev plina in cena plina sta bili pridobljeni od %1, zato priporočamo, da ju pustite, kot sta prednastavljeni.&lt;br&gt;&lt;br&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%3&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>Za to transakcijo ni dovolj sredstev.</translation>
    </message>
    <message>
        <source>You must withdraw the awards before unregistering!</source>
        <translation>Pred odjavo registracije morate dvigniti nagrade!</translation>
    </message>
    <message>
        <source>ERROR: UNKNOWN ACTION</source>
        <translation>NAPAKA: NEZNANO DEJANJE</translation>
    </message>
    <message>
        <source>Cannot create wallet</source>
        <translation>Denarnice ni mogoče ustvariti</translation>
    </message>
    <message>
        <source>Destination wallet does not exist. You are not sending enough funds to pay for creation of the destination wallet! Send at least %1 %2.</source>
        <translation>Ciljna denarnica ne obstaja. Ne pošiljate dovolj sredstev za plačilo ustvarjanja ciljne denarnice! Pošljite vsaj %1 %2.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Cannot create token wallet</source>
        <translation>Denarnice žetona ni mogoče ustvariti</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. You don&apos;t have enough funds in your %2 wallet to pay for destination token wallet creation! This would cost %1 %2.</source>
        <translation>Ciljna denarnica žetona ne obstaja. V denarnici %2 nimate dovolj sredstev za plačilo ustvarjanja ciljne denarnice žetona! To bi stalo %1 %2.</translation>
    </message>
    <message>
        <source>Create token wallet?</source>
        <translation>Ustvarim denarnico žetona?</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional %1 %2.</source>
        <translation>Ciljna denarnica žetona ne obstaja. Ali želite plačati ustvarjanje ciljne denarnice žetona? To vas bo stalo dodatnih %1 %2.</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist and can not be created because you entered a token address for destination.</source>
        <translation>Ciljne denarnice žetona ni in je ni mogoče ustvariti, ker ste kot cilj vnesli naslov žetona.</translation>
    </message>
    <message>
        <source>You are attempting to send to an account that doesn&apos;t exist. </source>
        <translation>Pošiljate na račun, ki ne obstaja. </translation>
    </message>
    <message>
        <source>Would you like to create it?</source>
        <translation>Ali ga želite ustvariti?</translation>
    </message>
    <message>
        <source>Would you like to pay for its creation? This will cost you an additional %1 %2.</source>
        <translation>Ali želite plačati njegovo ustvarjanje? To vas bo stalo dodatnih %1 %2.</translation>
    </message>
    <message>
        <source>Would you like to subtract the account creation fee of %1 %2 from the final total automatically?&lt;br&gt;&lt;br&gt;This would make the final send amount:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</source>
        <translation>Ali želite provizijo za ustvarjanje računa v višini %1 %2 samodejno odšteti od končnega zneska?&lt;br&gt;&lt;br&gt;Končni poslani znesek bi bil tako:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Sending this much would leave you with %1 %2, which is not enough to pay the %3 %2 creation fee.</source>
        <translation>Če pošljete toliko, vam bo ostalo %1 %2, kar ni dovolj za plačilo provizije za ustvarjanje v višini %3 %2.</translation>
    </message>
    <message>
        <source>Create account?</source>
        <translation>Ustvarim račun?</translation>
    </message>
    <message>
        <source>Cannot create</source>
        <translation>Ni mogoče ustvariti</translation>
    </message>
    <message>
        <source>AE_Error</source>
        <translation>AE_Error</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: %1</source>
        <translation>Prišlo je do nepričakovane napake. Koda napake: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>The webservice could not be reached or sent an invalid response. Please check our server status page for more information or contact our support if this happens often.</source>
        <translation>Spletne storitve ni bilo mogoče doseči ali pa je poslala neveljaven odgovor. Za več informacij preverite stran s stanjem naših strežnikov ali se obrnite na našo podporo, če se to pogosto dogaja.</translation>
    </message>
    <message>
        <source>Please enter a destination address!</source>
        <translation>Vnesite ciljni naslov!</translation>
    </message>
    <message>
        <source>This address type is not supported.</source>
        <translation>Ta vrsta naslova ni podprta.</translation>
    </message>
    <message>
        <source>Destination tag cannot be larger than 4294967295!</source>
        <translation>Ciljna oznaka ne sme biti večja od 4294967295!</translation>
    </message>
    <message>
        <source>Ripple doesn&apos;t allow sending to source address!</source>
        <translation>Ripple ne dovoljuje pošiljanja na izvorni naslov!</translation>
    </message>
    <message>
        <source>Please enter amount.</source>
        <translation>Vnesite znesek.</translation>
    </message>
    <message>
        <source>A minimum of 1 %1 fee is needed.</source>
        <translation>Potrebna je provizija najmanj 1 %1.</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>To ni veljaven naslov %1.</translation>
    </message>
    <message>
        <source>You do not have enough %3 on %1 to pay for the fee. You have: %2 %3</source>
        <translation>V denarnici %1 nimate dovolj %3 za plačilo provizije. Imate: %2 %3</translation>
    </message>
    <message>
        <source>You do not have enough %1 to pay for this transaction.</source>
        <translation>Nimate dovolj %1 za plačilo te transakcije.</translation>
    </message>
    <message>
        <source>You are sending to an empty %1 account, you need to send at least %2 %1</source>
        <translation>Pošiljate na prazen račun %1, poslati morate vsaj %2 %1</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: TE_%1</source>
        <translation>Prišlo je do nepričakovane napake. Koda napake: TE_%1</translation>
    </message>
    <message>
        <source>High Transaction Fee!</source>
        <translation>Visoka provizija za transakcijo!</translation>
    </message>
    <message>
        <source>Unusual fee</source>
        <translation>Nenavadna provizija</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee below recommended limits, the transaction may be rejected by the network. Are you sure you want to continue?</source>
        <translation>Transakcijo ste oddali s provizijo pod priporočenimi mejami, zato jo lahko omrežje zavrne. Ali ste prepričani, da želite nadaljevati?</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee far above recommended limits. Your transaction would likely succeed with lower fees. Are you sure you want to continue?</source>
        <translation>Transakcijo ste oddali s provizijo daleč nad priporočenimi mejami. Transakcija bi verjetno uspela tudi z nižjo provizijo. Ali ste prepričani, da želite nadaljevati?</translation>
    </message>
    <message>
        <source>The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact their support and give them this information: Unfunded %1 account - %2 - with minAmount: %3</source>
        <translation>Menjalnica je navedla račun brez sredstev z najmanjšim zneskom, ki je prenizek za njegovo ustvarjanje. Obrnite se na njeno podporo in posredujte te podatke: Unfunded %1 account - %2 - with minAmount: %3</translation>
    </message>
    <message>
        <source>Exchange transaction</source>
        <translation>Menjalna transakcija</translation>
    </message>
    <message>
        <source>Please confirm that the exchange transaction details are correct. The exchange-supplied information will be cryptographically verified on your Kettara.</source>
        <translation>Potrdite, da so podrobnosti menjalne transakcije pravilne. Podatki menjalnice bodo kriptografsko preverjeni na napravi Kettara.</translation>
    </message>
    <message>
        <source>Transaction timed out.</source>
        <translation>Čas za transakcijo je potekel.</translation>
    </message>
    <message>
        <source>You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?</source>
        <translation>Poslali boste vsa sredstva. Iz te denarnice ne boste več mogli pošiljati žetonov (plačevati provizij). Ali želite nadaljevati?</translation>
    </message>
    <message>
        <source>Total amount in this wallet is too low to perform this action!</source>
        <translation>Skupni znesek v tej denarnici je prenizek za izvedbo tega dejanja!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Proceeding will leave your wallet unable to spend rewards. Keep some ADA to maintain access.</source>
        <translation>Če nadaljujete, vaša denarnica ne bo mogla porabiti nagrad. Da ohranite dostop, obdržite nekaj ADA.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Pošiljanje</translation>
    </message>
    <message>
        <source>The transaction is being sent to the blockchain. Please wait...</source>
        <translation>Transakcija se pošilja v verigo blokov. Počakajte ...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <source>Original transaction already confirmed, speedup not possible!</source>
        <translation>Prvotna transakcija je že potrjena, pospešitev ni mogoča!</translation>
    </message>
    <message>
        <source>Speedup fee too low!</source>
        <translation>Provizija za pospešitev je prenizka!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspešno</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>Transakcija je bila uspešno poslana!</translation>
    </message>
    <message>
        <source>KYC required</source>
        <translation>Potrebno je preverjanje KYC</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.&lt;br&gt;&lt;br&gt;Please send an email with the following information:&lt;br&gt;&lt;br&gt;&lt;b&gt;Transaction ID&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;To&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;and you will be contacted by the exchange staff.</source>
        <translation>To transakcijo je zadržala menjalnica. Za preverjanje vaše istovetnosti zahteva osebne podatke.&lt;br&gt;&lt;br&gt;Pošljite e-poštno sporočilo z naslednjimi podatki:&lt;br&gt;&lt;br&gt;&lt;b&gt;ID transakcije&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;Za&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;in osebje menjalnice vas bo kontaktiralo.</translation>
    </message>
    <message>
        <source>Exchange ID: %1</source>
        <translation>ID menjave: %1</translation>
    </message>
    <message>
        <source>Hello,

I would like to verify my identity for the transaction: %1</source>
        <translation>Pozdravljeni,

rad(-a) bi potrdil(-a) svojo istovetnost za transakcijo: %1</translation>
    </message>
    <message>
        <source>Enter a gas price above 0: the network&apos;s gas prices could not be fetched.</source>
        <translation>Vnesite ceno plina, večjo od 0: cen plina omrežja ni bilo mogoče pridobiti.</translation>
    </message>
    <message>
        <source>Enter a fee above 0: the network&apos;s fees could not be fetched.</source>
        <translation>Vnesite provizijo, večjo od 0: omrežnih provizij ni bilo mogoče pridobiti.</translation>
    </message>
    <message>
        <source>Enter a gas price above 0.</source>
        <translation>Vnesite ceno plina, večjo od 0.</translation>
    </message>
    <message>
        <source>Enter a fee above 0.</source>
        <translation>Vnesite provizijo, večjo od 0.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices are still being fetched. Confirm once they are shown, or enter a gas price of your own in manual mode.</source>
        <translation>Cene plina omrežja se še pridobivajo. Potrdite, ko bodo prikazane, ali v ročnem načinu vnesite svojo ceno plina.</translation>
    </message>
    <message>
        <source>The network&apos;s fees are still being fetched. Confirm once they are shown, or enter a fee of your own in manual mode.</source>
        <translation>Omrežne provizije se še pridobivajo. Potrdite, ko bodo prikazane, ali v ročnem načinu vnesite svojo provizijo.</translation>
    </message>
    <message>
        <source>A speed-up must pay more than the transaction it replaces: enter at least %1 %2.</source>
        <translation>Pospešitev mora plačati več kot transakcija, ki jo nadomešča: vnesite vsaj %1 %2.</translation>
    </message>
    <message>
        <source>The transaction to speed up was not found: it may have been mined or dropped meanwhile, so nothing was signed.</source>
        <translation>Transakcije za pospešitev ni bilo mogoče najti: morda je bila medtem vključena v blok ali zavržena, zato ni bilo nič podpisano.</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees! Are you sure you want to proceed?</source>
        <translation>Provizija za to transakcijo bi znašala %1! Ali ste prepričani, da želite nadaljevati?</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees, and the value of what it sends is not known! Are you sure you want to proceed?</source>
        <translation>Provizija za to transakcijo bi znašala %1, vrednost tega, kar pošilja, pa ni znana! Ali ste prepričani, da želite nadaljevati?</translation>
    </message>
</context>
<context>
    <name>TotalAmountContainer</name>
    <message>
        <source>Total</source>
        <translation>Skupaj</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Najvišja provizija</translation>
    </message>
    <message>
        <source>Approximate fee</source>
        <translation>Približna provizija</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Provizija</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Additional funds needed:</source>
        <translation>Potrebna dodatna sredstva:</translation>
    </message>
    <message>
        <source>Sending Cardano (tokens) currently requires %1 to be included in the transaction. This is required by Cardano protocol.</source>
        <translation>Pošiljanje Cardano (žetonov) trenutno zahteva, da je v transakcijo vključeno %1. To zahteva protokol Cardano.</translation>
    </message>
    <message>
        <source>Relay fee: </source>
        <translation>Provizija posrednika: </translation>
    </message>
    <message>
        <source>Due to the nature of %1 blockchain, transaction fees can change with each block.</source>
        <translation>Zaradi narave verige blokov %1 se lahko provizije za transakcije spremenijo z vsakim blokom.</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsPerson</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>KOPIRAJ NASLOV</translation>
    </message>
    <message>
        <source>Confirmed transaction</source>
        <translation>Potrjena transakcija</translation>
    </message>
    <message>
        <source>Rejected transaction</source>
        <translation>Zavrnjena transakcija</translation>
    </message>
    <message>
        <source>Pending transaction</source>
        <translation>Transakcija v teku</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>KOPIRANO!</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>OPOZORILO</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>Poskušate kopirati naslov nagradne denarnice Kettara. Na ta naslov NE pošiljajte sredstev!</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>TO JE NAGRADNA DENARNICA KETTARA. NA TA NASLOV NE POŠILJAJTE SREDSTEV: </translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Pošiljatelj</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Prejemnik</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Bazen</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Naslov pogodbe</translation>
    </message>
    <message>
        <source>Replaced by another transaction of the same nonce: nothing was paid</source>
        <translation>Zamenjana z drugo transakcijo z istim nonceom: nič ni bilo plačano</translation>
    </message>
    <message>
        <source>Not sent: the network does not have this transaction, so nothing was paid</source>
        <translation>Ni poslano: omrežje te transakcije nima, zato ni bilo nič plačano</translation>
    </message>
    <message>
        <source>Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells</source>
        <translation>Ni znano, ali je bila poslana: na njeno oddajo ni bilo odgovora. Omrežje se sprašuje o njej, dokler ne odgovori</translation>
    </message>
    <message>
        <source>Waits for nonce %1 of this account, which the network does not have: the next send takes it</source>
        <translation>Čaka na nonce %1 tega računa, ki ga omrežje nima: naslednje pošiljanje ga prevzame</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsTxHash</name>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Kliknite tukaj, da kopirate ID transakcije</translation>
    </message>
    <message>
        <source>Receiver transaction ID</source>
        <translation>ID transakcije prejemnika</translation>
    </message>
    <message>
        <source>Sender transaction ID</source>
        <translation>ID transakcije pošiljatelja</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopirano.</translation>
    </message>
</context>
<context>
    <name>TransactionFeeSlider</name>
    <message>
        <source>This currency has a fixed fee %1 %2 per transaction.</source>
        <translation>Ta valuta ima fiksno provizijo %1 %2 na transakcijo.</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Cena plina</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Napitnina za transakcijo</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Provizija za transakcijo</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Za uporabo te funkcije vklopite napredni način.</translation>
    </message>
    <message>
        <source>Switch to manual fees</source>
        <translation>Preklopi na ročne provizije</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/P</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Napaka: %1</translation>
    </message>
    <message>
        <source>Only level</source>
        <translation>Edina raven</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Fiksna provizija</translation>
    </message>
</context>
<context>
    <name>TransactionGenerator</name>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEŠNO</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>Transakcija je bila uspešno poslana!</translation>
    </message>
</context>
<context>
    <name>TransactionsList</name>
    <message>
        <source>TOKEN</source>
        <translation>ŽETON</translation>
    </message>
    <message>
        <source>NFT id: </source>
        <translation>ID NFT: </translation>
    </message>
    <message>
        <source>UNDEFINED</source>
        <translation>NEDOLOČENO</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>MENJAVA %1 V TEKU</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>ZAMENJANO %1 V %2</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>MENJAVA %1 POVRNJENA</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>KLIKNITE TUKAJ – POTREBNO JE PREVERJANJE MENJAVE</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>POSLAN ŽETON</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>PREJET ŽETON</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>POSLANO</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>PREJETO</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>USTVARI RAČUN</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>REGISTRACIJA NASLOVA</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>ODJAVA REGISTRACIJE NASLOVA</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>DELEGIRANJE BAZENU</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>DEJANJE DRep</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>ODOBRENO ZA PRENOS</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>PRENOS NAVZVEN</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>POSLAN NFT</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>PREJET NFT</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>MENJAVA</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NEZNANO</translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Pospeši transakcijo %1</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Pospeši</translation>
    </message>
    <message>
        <source>Exchange verification of transaction %1</source>
        <translation>Preverjanje menjave za transakcijo %1</translation>
    </message>
    <message>
        <source>Transaction ID: %1</source>
        <translation>ID transakcije: %1</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>To transakcijo je zadržala menjalnica. Za preverjanje vaše istovetnosti zahteva osebne podatke.</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Pošljite e-poštno sporočilo z naslednjimi podatki:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID transakcije&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;Za&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>in osebje menjalnice vas bo kontaktiralo.</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>Potrebno je preverjanje KYC</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>Transaction List</source>
        <translation>Seznam transakcij</translation>
    </message>
    <message>
        <source>Click to show transactions</source>
        <translation>Kliknite za prikaz transakcij</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>Za to vrsto denarnice transakcij ni mogoče prikazati, pošiljanje, prejemanje in stanja pa so še vedno na voljo. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Kliknite tukaj za več informacij.</translation>
    </message>
    <message>
        <source>Transaction was rejected</source>
        <translation>Transakcija je bila zavrnjena</translation>
    </message>
    <message>
        <source>Transaction is pending</source>
        <translation>Transakcija je v teku</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Pospešite transakcijo s plačilom višje provizije</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Pokaži podrobnosti</translation>
    </message>
    <message>
        <source>TxHash</source>
        <translation>TxHash</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Provizija</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Seznam transakcij zagotavlja %1</translation>
    </message>
    <message>
        <source>Replaced by another transaction of the same nonce: nothing was paid</source>
        <translation>Zamenjana z drugo transakcijo z istim nonceom: nič ni bilo plačano</translation>
    </message>
    <message>
        <source>Not sent: the network does not have this transaction, so nothing was paid</source>
        <translation>Ni poslano: omrežje te transakcije nima, zato ni bilo nič plačano</translation>
    </message>
    <message>
        <source>Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells</source>
        <translation>Ni znano, ali je bila poslana: na njeno oddajo ni bilo odgovora. Omrežje se sprašuje o njej, dokler ne odgovori</translation>
    </message>
    <message>
        <source>Waits for nonce %1 of this account, which the network does not have: the next send takes it</source>
        <translation>Čaka na nonce %1 tega računa, ki ga omrežje nima: naslednje pošiljanje ga prevzame</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NI PLAČANA</translation>
    </message>
</context>
<context>
    <name>TutorialManager</name>
    <message>
        <source>WELCOME</source>
        <translation>DOBRODOŠLI</translation>
    </message>
    <message>
        <source>Thank you for your purchase of Kettara.&lt;br&gt;&lt;br&gt; This tutorial will introduce you to the basic safety requirements for your Kettara crypto wallet. Kettara has many security features and one of the most fundamental is the &lt;b&gt;Global&lt;/b&gt; password and pin. This password and pin is used to lock/encrypt the entire device.</source>
        <translation>Zahvaljujemo se vam za nakup naprave Kettara.&lt;br&gt;&lt;br&gt; Ta vodič vas bo seznanil z osnovnimi varnostnimi zahtevami za vašo kripto denarnico Kettara. Kettara ima veliko varnostnih funkcij, ena najosnovnejših pa sta &lt;b&gt;globalno&lt;/b&gt; geslo in PIN. S tem geslom in PIN-om se zaklene/šifrira celotna naprava.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naprej</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>VARNOST</translation>
    </message>
    <message>
        <source>Make sure you choose a long and secure password and pin combination. Both ensure that all your crypto wallets are protected.&lt;br&gt;&lt;br&gt; For additional security you will have an option to specify an additional password and pin individual to every wallet. Only when the device password and pin and optionally wallet password and pin are entered correctly will you have access to your crypto wallets.&lt;br&gt;&lt;br&gt;&lt;b&gt;MAKE SURE TO CHOOSE A GOOD DEVICE AND WALLET PASSWORD AND PIN AND REMEMBER THEM!&lt;br&gt;&lt;br&gt; WITHOUT THEM NO RECOVERY IS POSSIBLE! &lt;br&gt;&lt;/b&gt;&lt;br&gt;For tips on password and pin &lt;a href=&quot;%1&quot;&gt;CLICK HERE&lt;/a&gt;.</source>
        <translation>Izberite dolgo in varno kombinacijo gesla in PIN-a. Oboje zagotavlja, da so vse vaše kripto denarnice zaščitene.&lt;br&gt;&lt;br&gt; Za dodatno varnost boste lahko za vsako denarnico določili še ločeno geslo in PIN. Do kripto denarnic boste imeli dostop šele, ko boste pravilno vnesli geslo in PIN naprave ter po potrebi geslo in PIN denarnice.&lt;br&gt;&lt;br&gt;&lt;b&gt;IZBERITE DOBRO GESLO IN PIN ZA NAPRAVO IN DENARNICO TER SI JU ZAPOMNITE!&lt;br&gt;&lt;br&gt; BREZ NJIJU OBNOVITEV NI MOGOČA! &lt;br&gt;&lt;/b&gt;&lt;br&gt;Za nasvete o geslu in PIN-u &lt;a href=&quot;%1&quot;&gt;KLIKNITE TUKAJ&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Set global password and PIN</source>
        <translation>Nastavi globalno geslo in PIN</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>You disconnected the device being configured.</source>
        <translation>Napravo, ki ste jo nastavljali, ste odklopili.</translation>
    </message>
    <message>
        <source>Device already set up</source>
        <translation>Naprava je že nastavljena</translation>
    </message>
    <message>
        <source>This device already has a global password and PIN. Enter that password here and the PIN on the device to unlock it.</source>
        <translation>Ta naprava že ima globalno geslo in PIN. Za odklep vnesite to geslo tukaj, PIN pa na napravi.</translation>
    </message>
</context>
<context>
    <name>UnlockedScreen</name>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release!</source>
        <translation>Kettara opušča podporo za EOS in jo bo odstranila v naslednji izdaji!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Najprej morate omogočiti WalletConnect v razdelku »Nastavitve/Nastavitve aplikacije/Možnosti«.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Odpri nastavitve</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Samo ogled</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portfelj</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Prejmi</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupi</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Menjava</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>Moji NFT-ji</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Dodaj denarnico</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Export to mobile</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Izvoz na telefon</translation>
    </message>
    <message>
        <source>Not backed up</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Brez kopije</translation>
    </message>
    <message>
        <source>Backed up</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Kopija narejena</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Zamuda</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Prekinjeno</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznano</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Napaka potrdila</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Dosežena omejitev zahtev API</translation>
    </message>
    <message>
        <source>### Networks with issues:</source>
        <translation>### Omrežja s težavami:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odjava</translation>
    </message>
    <message>
        <source>Click here to view all transactions</source>
        <translation>Kliknite tukaj za prikaz vseh transakcij</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <source>You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?</source>
        <translation>WalletConnect poskušate odpreti s povezavo s spletne strani, vendar imate odprto nedokončano delo. Ali želite zapreti dejavna okna in zagnati WalletConnect?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Posodobljeno</translation>
    </message>
    <message>
        <source>Your firmware is up to date.</source>
        <translation>Vaše vdelano programje je posodobljeno.</translation>
    </message>
    <message>
        <source>Backed up?</source>
        <translation>Imate varnostno kopijo?</translation>
    </message>
    <message>
        <source>Before proceeding you should confirm that your backup is recent.</source>
        <translation>Pred nadaljevanjem se prepričajte, da je vaša varnostna kopija nedavna.</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Posodobitev poteka</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Za nadaljnja navodila preverite napravo.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Preverjanje posodobitev ni uspelo</translation>
    </message>
    <message>
        <source>Update status: %1</source>
        <translation>Stanje posodobitve: %1</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Posodobitev ni uspela</translation>
    </message>
    <message>
        <source>Firmware updated</source>
        <translation>Vdelano programje je posodobljeno</translation>
    </message>
    <message>
        <source>Your device is now updated.</source>
        <translation>Vaša naprava je zdaj posodobljena.</translation>
    </message>
    <message>
        <source>Your software is up to date.</source>
        <translation>Vaš program je posodobljen.</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Preverjanje posodobitev ni uspelo</translation>
    </message>
    <message>
        <source>Update Status: %1</source>
        <translation>Stanje posodobitve: %1</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>COPIED!</source>
        <translation>KOPIRANO!</translation>
    </message>
    <message>
        <source>This wallet is</source>
        <translation>Ta denarnica</translation>
    </message>
    <message>
        <source>secure!</source>
        <translation>je varna!</translation>
    </message>
    <message>
        <source>NOT secure!</source>
        <translation>NI varna!</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFT-ji</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Razkrij zasebni ključ</translation>
    </message>
    <message>
        <source>Click here to edit wallet name</source>
        <translation>Kliknite tukaj za urejanje imena denarnice</translation>
    </message>
    <message>
        <source>Click here to copy account name</source>
        <translation>Kliknite tukaj, da kopirate ime računa</translation>
    </message>
    <message>
        <source>Click here to copy address</source>
        <translation>Kliknite tukaj, da kopirate naslov</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/P</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>POŠLJI</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>V tej denarnici nimate dovolj sredstev za izvedbo tega dejanja</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>TRGUJ</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>PREJMI</translation>
    </message>
</context>
<context>
    <name>WalletConnect2</name>
    <message>
        <source>Connection to the WalletConnect relay lost</source>
        <translation>Povezava s posrednikom WalletConnect je bila prekinjena</translation>
    </message>
    <message>
        <source>Required currency %1 is not enabled</source>
        <translation>Zahtevana valuta %1 ni omogočena</translation>
    </message>
    <message>
        <source>No wallets for required currency %1</source>
        <translation>Ni denarnic za zahtevano valuto %1</translation>
    </message>
    <message>
        <source>Connection request contains an unknown currency</source>
        <translation>Zahteva za povezavo vsebuje neznano valuto</translation>
    </message>
    <message>
        <source>Remote server doesn&apos;t support proposed wallets</source>
        <translation>Oddaljeni strežnik ne podpira predlaganih denarnic</translation>
    </message>
</context>
<context>
    <name>WalletConnectBase</name>
    <message>
        <source>Error decoding transaction data</source>
        <translation>Napaka pri dekodiranju podatkov transakcije</translation>
    </message>
</context>
<context>
    <name>WalletSubMenu</name>
    <message>
        <source>Device action required</source>
        <translation>Potrebno je dejanje na napravi</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Revealing the private key for this wallet will mark it as unsecure permanently. For maximum security we recommend creating a new secure wallet.</source>
        <translation>Če razkrijete zasebni ključ te denarnice, bo ta trajno označena kot nezavarovana. Za največjo varnost priporočamo, da ustvarite novo varno denarnico.</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Geslo denarnice:</translation>
    </message>
    <message>
        <source>To reveal the private key of this wallet you will need to enter its password.</source>
        <translation>Za razkritje zasebnega ključa te denarnice boste morali vnesti njeno geslo.</translation>
    </message>
    <message>
        <source>REVEAL WALLET</source>
        <translation>RAZKRIJ DENARNICO</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to reveal the private key of the wallet.</source>
        <translation>Za razkritje zasebnega ključa denarnice vnesite PIN denarnice na napravi Kettara.</translation>
    </message>
    <message>
        <source>Manage NFTs</source>
        <translation>Upravljaj NFT-je</translation>
    </message>
    <message>
        <source>Staking (no Shelley funds available)</source>
        <translation>Zastavljanje (ni razpoložljivih sredstev Shelley)</translation>
    </message>
    <message>
        <source>Staking</source>
        <translation>Zastavljanje</translation>
    </message>
    <message>
        <source>Staking (busy)</source>
        <translation>Zastavljanje (zasedeno)</translation>
    </message>
    <message>
        <source>Pool details</source>
        <translation>Podrobnosti bazena</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegiraj</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>NAPAKA</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Ni razpoložljivih bazenov za zastavljanje. Poskusite znova pozneje.</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Odjavi registracijo</translation>
    </message>
    <message>
        <source>You must withdraw rewards first.</source>
        <translation>Najprej morate dvigniti nagrade.</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Dvigni nagrade</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Upravljanje</translation>
    </message>
    <message>
        <source>Abstain from voting</source>
        <translation>Vzdrži se glasovanja</translation>
    </message>
    <message>
        <source>✔ Abstain from voting</source>
        <translation>✔ Vzdrži se glasovanja</translation>
    </message>
    <message>
        <source>You must register staking address first.</source>
        <translation>Najprej morate registrirati naslov za zastavljanje.</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Glas za nezaupnico</translation>
    </message>
    <message>
        <source>✔ No confidence vote</source>
        <translation>✔ Glas za nezaupnico</translation>
    </message>
    <message>
        <source>✔ Delegate to DRep</source>
        <translation>✔ Delegiraj DRep-u</translation>
    </message>
    <message>
        <source>Delegate to DRep</source>
        <translation>Delegiraj DRep-u</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>Podrobnosti DRep</translation>
    </message>
    <message>
        <source>Open parent wallet</source>
        <translation>Odpri nadrejeno denarnico</translation>
    </message>
    <message>
        <source>Enable %1 to enable this button</source>
        <translation>Za omogočanje tega gumba omogočite %1</translation>
    </message>
    <message>
        <source>Copy to network</source>
        <translation>Kopiraj v omrežje</translation>
    </message>
    <message>
        <source>Transfer out</source>
        <translation>Prenos navzven</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in Settings/Preferences first!</source>
        <translation>Najprej morate omogočiti WalletConnect v razdelku Nastavitve/Možnosti.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Omogoči</translation>
    </message>
    <message>
        <source>Turn on WalletConnect to use this feature.</source>
        <translation>Za uporabo te funkcije vklopite WalletConnect.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Spremeni geslo</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Geslo denarnice</translation>
    </message>
    <message>
        <source>Changing Wallet Password for %1
%2</source>
        <translation>Spreminjanje gesla denarnice za %1
%2</translation>
    </message>
    <message>
        <source>Transaction list</source>
        <translation>Seznam transakcij</translation>
    </message>
    <message>
        <source>Show wallet</source>
        <translation>Pokaži denarnico</translation>
    </message>
    <message>
        <source>Hide wallet</source>
        <translation>Skrij denarnico</translation>
    </message>
    <message>
        <source>The wallet&apos;s visibility could not be changed.</source>
        <translation>Vidnosti denarnice ni bilo mogoče spremeniti.</translation>
    </message>
    <message>
        <source>Are you sure you want to hide this wallet?</source>
        <translation>Ali ste prepričani, da želite skriti to denarnico?</translation>
    </message>
    <message>
        <source>Secure now</source>
        <translation>Zavaruj zdaj</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Preimenuj denarnico</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>Podpiši sporočilo</translation>
    </message>
    <message>
        <source>Your firmware is too old and should be updated immediately!</source>
        <translation>Vaše vdelano programje je prestaro in ga morate takoj posodobiti!</translation>
    </message>
    <message>
        <source>To sign message with this wallet you will need to enter its password.</source>
        <translation>Za podpis sporočila s to denarnico boste morali vnesti njeno geslo.</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to sign the data.</source>
        <translation>Za podpis podatkov vnesite PIN denarnice na napravi Kettara.</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Razkrij zasebni ključ</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Preveri denarnico</translation>
    </message>
    <message>
        <source>Wallet password: </source>
        <translation>Geslo denarnice: </translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Vnesite geslo, da preverite, ali sta geslo in PIN denarnice pravilna.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: %1&lt;br&gt;</source>
        <translation>Naslov denarnice: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet name: %2</source>
        <translation>Ime denarnice: %2</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Vnesite PIN denarnice na napravi Kettara, da preverite geslo in PIN denarnice.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPEŠNO</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>PIN in geslo denarnice sta pravilna.</translation>
    </message>
    <message>
        <source>Detect tokens</source>
        <translation>Zaznaj žetone</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definicije žetonov po meri</translation>
    </message>
    <message>
        <source>No new custom token definitions were found for this wallet.</source>
        <translation>Za to denarnico ni bilo najdenih novih definicij žetonov po meri.</translation>
    </message>
    <message>
        <source>Erase wallet</source>
        <translation>Izbriši denarnico</translation>
    </message>
    <message>
        <source> THERE IS NO WAY TO UNDO THIS OPERATION UNLESS YOU HAVE A BACKUP!</source>
        <translation> TEGA POSTOPKA NI MOGOČE RAZVELJAVITI, RAZEN ČE IMATE VARNOSTNO KOPIJO!</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO DELETE THIS WALLET?</source>
        <translation>ALI STE POPOLNOMA PREPRIČANI, DA ŽELITE IZBRISATI TO DENARNICO?</translation>
    </message>
    <message>
        <source>To erase this wallet you will need to enter its password</source>
        <translation>Za izbris te denarnice boste morali vnesti njeno geslo</translation>
    </message>
    <message>
        <source>ERASE WALLET</source>
        <translation>IZBRIŠI DENARNICO</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to erase the wallet.</source>
        <translation>Za izbris denarnice vnesite PIN denarnice na napravi Kettara.</translation>
    </message>
    <message>
        <source>DELETING THIS WALLET WILL ALSO MEAN YOU WILL LOSE ACCESS TO ANY %1 TOKENS THAT ARE TIED TO THE FOLLOWING WALLET:</source>
        <translation>Z IZBRISOM TE DENARNICE BOSTE IZGUBILI TUDI DOSTOP DO VSEH ŽETONOV %1, KI SO VEZANI NA NASLEDNJO DENARNICO:</translation>
    </message>
</context>
<context>
    <name>WalletsListView</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>KOPIRAJ NASLOV</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>KOPIRANO!</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFT-ji</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/P</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>POŠLJI</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>V tej denarnici nimate dovolj sredstev za izvedbo tega dejanja</translation>
    </message>
    <message>
        <source>No fiat exchange is available for this currency and you do not have enough to exchange it.</source>
        <translation>Za to valuto ni na voljo menjava s fiat valuto, za menjavo pa je nimate dovolj.</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>TRGUJ</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Razkrij zasebni ključ</translation>
    </message>
</context>
<context>
    <name>Watermark</name>
    <message>
        <source>VIEW ONLY MODE</source>
        <translation>NAČIN SAMO ZA OGLED</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>The place is not a file on this computer</source>
        <translation>To mesto ni datoteka v tem računalniku</translation>
    </message>
    <message>
        <source>No space left on the device</source>
        <translation>Na disku ni več prostora</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>Mapa je samo za branje</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Mapa ne obstaja</translation>
    </message>
    <message>
        <source>The file is too large for the device</source>
        <translation>Datoteka je prevelika za ta disk</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Datoteka je samo za branje</translation>
    </message>
    <message>
        <source>The file belongs to another user</source>
        <translation>Datoteka pripada drugemu uporabniku</translation>
    </message>
    <message>
        <source>The links to the file lead round in a circle or are too many</source>
        <translation>Povezave do datoteke vodijo v krog ali pa jih je preveč</translation>
    </message>
</context>
<context>
    <name>walletRules</name>
    <message>
        <source>Fetching exchange data, please wait...</source>
        <translation>Pridobivanje podatkov o menjavi, počakajte ...</translation>
    </message>
    <message>
        <source>No pairs are available for %1</source>
        <translation>Za %1 ni razpoložljivih parov</translation>
    </message>
    <message>
        <source>Stake redelegated to pool with ID %1</source>
        <translation>Vložek je bil znova delegiran bazenu z ID-jem %1</translation>
    </message>
    <message>
        <source>Stake delegated to pool with ID %1</source>
        <translation>Vložek je bil delegiran bazenu z ID-jem %1</translation>
    </message>
    <message>
        <source>To be able to spend rewards you must perform a Staking-&gt;Governance action!</source>
        <translation>Za porabo nagrad morate izvesti dejanje Zastavljanje-&gt;Upravljanje!</translation>
    </message>
    <message>
        <source>Delegated to DRep ID %1</source>
        <translation>Delegirano DRep-u z ID-jem %1</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address.</source>
        <translation>V vhodih vrste Byron je %1 ADA – ta znesek se ne upošteva pri nagradah za delegiranje. To lahko popravite tako, da vsa sredstva pošljete na naslov vrste Shelley.</translation>
    </message>
    <message>
        <source>Staking rewards amount: </source>
        <translation>Znesek nagrad za zastavljanje: </translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>OPOZORILO</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>Poskušate kopirati naslov nagradne denarnice Kettara. Na ta naslov NE pošiljajte sredstev!</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %2 to the wallet:</source>
        <translation>Nadrejena denarnica te denarnice vrste %1 nima dovolj sredstev za pošiljanje tega žetona. Pošljite nekaj %2 v denarnico:</translation>
    </message>
    <message>
        <source>For more information please consult </source>
        <translation>Za več informacij si oglejte </translation>
    </message>
    <message>
        <source>this article</source>
        <translation>ta članek</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>Nadrejena denarnica te denarnice vrste %1 nima dovolj sredstev za pošiljanje tega žetona. Pošljite nekaj %1 v denarnico:</translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>Za več informacij si oglejte %1</translation>
    </message>
</context>
</TS>
