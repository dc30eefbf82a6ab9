<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>AddressList</name>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Kettara</source>
        <translation>Potvrdite novi naziv novčanika na svojem uređaju Kettara</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Nema dostupnih stake poolova! Pokušajte ponovno kasnije.</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>%2 is a token on %1 network. You will create a wallet on the %1 network, which is usable for %3 and all %1 tokens.&lt;br&gt;</source>
        <translation>%2 je token na mreži %1. Stvorit ćete novčanik na mreži %1 koji se može koristiti za %3 i sve tokene mreže %1.&lt;br&gt;</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Wallet info successfully changed.</source>
        <translation>Podaci o novčaniku uspješno su promijenjeni.</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Brisanje nije uspjelo</translation>
    </message>
    <message>
        <source>Wallet erased</source>
        <translation>Novčanik je izbrisan</translation>
    </message>
    <message>
        <source>The wallet was successfully erased</source>
        <translation>Novčanik je uspješno izbrisan</translation>
    </message>
    <message>
        <source>Reveal failed</source>
        <translation>Otkrivanje nije uspjelo</translation>
    </message>
    <message>
        <source>Cannot reveal private key, please read the support article </source>
        <translation>Privatni ključ nije moguće otkriti, pročitajte članak podrške </translation>
    </message>
    <message>
        <source>here</source>
        <translation>ovdje</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> za više informacija.</translation>
    </message>
    <message>
        <source>Reveal success</source>
        <translation>Otkrivanje uspjelo</translation>
    </message>
    <message>
        <source>The wallet private key was revealed successfully. The wallet is now marked as unsecure.</source>
        <translation>Privatni ključ novčanika uspješno je otkriven. Novčanik je sada označen kao nesiguran.</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Ukloni iz favorita</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Dodaj u favorite</translation>
    </message>
    <message>
        <source>Manage all %1 NFTs</source>
        <translation>Upravljaj svim %1 NFT-ovima</translation>
    </message>
    <message>
        <source>Stake pools</source>
        <translation>Stake poolovi</translation>
    </message>
    <message>
        <source>DReps</source>
        <translation>DRep-ovi</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Dodaj novi novčanik</translation>
    </message>
    <message>
        <source>Manage wallets</source>
        <translation>Upravljaj novčanicima</translation>
    </message>
</context>
<context>
    <name>AddressListStatistic</name>
    <message>
        <source>USED / TOTAL</source>
        <translation>KORIŠTENO / UKUPNO</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>Odabrana tema &apos;%1&apos; nije pronađena. Vraća se zadana tema.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3</source>
        <translation>Tema &apos;%1&apos; sadrži pogrešku vrste %2 u svojstvu %3</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>POGREŠKA TEME</translation>
    </message>
    <message>
        <source>%1. Reverting theme.</source>
        <translation>%1. Vraća se tema.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Notice</source>
        <translation>Obavijest</translation>
    </message>
    <message>
        <source>Banners will be hidden until we have something new to show you. You can always re-enable banners in Settings-&gt;Preferences.</source>
        <translation>Banneri će biti skriveni dok ne budemo imali nešto novo za prikaz. Uvijek ih možete ponovno uključiti u Postavke-&gt;Preference.</translation>
    </message>
    <message>
        <source>Temporary hide banners. You can re-enable them manually in preferences.</source>
        <translation>Privremeno sakrij bannere. Ručno ih možete ponovno uključiti u preferencijama.</translation>
    </message>
</context>
<context>
    <name>BigAddressList</name>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Naziv novčanika</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Više</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Iznos</translation>
    </message>
    <message>
        <source>Amount fiat</source>
        <translation>Fiat iznos</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Radnje</translation>
    </message>
    <message>
        <source>Wallets</source>
        <translation>Novčanici</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Odabrana vrsta novčanika</translation>
    </message>
    <message>
        <source>Type here to search wallets...</source>
        <translation>Upišite ovdje za pretraživanje novčanika...</translation>
    </message>
</context>
<context>
    <name>BigNFTlist</name>
    <message>
        <source>Name </source>
        <translation>Naziv </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Mreža </translation>
    </message>
    <message>
        <source>NFT Collection</source>
        <translation>NFT kolekcija</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Odabrana vrsta novčanika</translation>
    </message>
    <message>
        <source>Selected wallet</source>
        <translation>Odabrani novčanik</translation>
    </message>
    <message>
        <source>NFTs found</source>
        <translation>Pronađeni NFT-ovi</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikone</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Poredaj po</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Mreža</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Group collection</source>
        <translation>Grupiraj kolekciju</translation>
    </message>
    <message>
        <source>Type here to search NFTs...</source>
        <translation>Upišite ovdje za pretraživanje NFT-ova...</translation>
    </message>
    <message>
        <source>NFT preview</source>
        <translation>Pregled NFT-a</translation>
    </message>
    <message>
        <source>Hover over NFT to see a preview here (if available).</source>
        <translation>Zadržite pokazivač iznad NFT-a za pregled ovdje (ako je dostupan).</translation>
    </message>
</context>
<context>
    <name>BigStakePoolList</name>
    <message>
        <source>Stake Pools</source>
        <translation>Stake poolovi</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Odabrana vrsta novčanika</translation>
    </message>
    <message>
        <source>Type here to search stake pools...</source>
        <translation>Upišite ovdje za pretraživanje stake poolova...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>Povučen</translation>
    </message>
    <message>
        <source>Retiring</source>
        <translation>Povlači se</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivan</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Zasićenost</translation>
    </message>
    <message>
        <source>Show empty pools</source>
        <translation>Prikaži prazne poolove</translation>
    </message>
    <message>
        <source>Show saturated pools</source>
        <translation>Prikaži zasićene poolove</translation>
    </message>
    <message>
        <source>ID/HASH</source>
        <translation>ID/HASH</translation>
    </message>
    <message>
        <source>NAME/DESC.</source>
        <translation>NAZIV/OPIS</translation>
    </message>
    <message>
        <source>FIXED COST</source>
        <translation>FIKSNI TROŠAK</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARŽA</translation>
    </message>
    <message>
        <source>SATURATION</source>
        <translation>ZASIĆENOST</translation>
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
        <translation>ZAMJENA U TIJEKU</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>ZAMIJENJENO %1 U %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>ZAMJENA REFUNDIRANA</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>KLIKNITE OVDJE - POTREBNA PROVJERA ZAMJENE</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>POSLAN TOKEN</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>PRIMLJEN TOKEN</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>POSLANO</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>PRIMLJENO</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>STVORI RAČUN</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRIRAJ</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>PONIŠTI REGISTRACIJU</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGIRAJ</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>DRep RADNJA</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>ODOBRI</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>IZLAZNI PRIJENOS</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>POSLAN NFT</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>PRIMLJEN NFT</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NEPOZNATO</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>ZAMJENA</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspjeh</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>There was an error writing to </source>
        <translation>Došlo je do pogreške pri pisanju u </translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>Ovu transakciju zadržava mjenjačnica. Traži da dostavite osobne podatke radi provjere vašeg identiteta.</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Pošaljite e-poruku sa sljedećim podacima:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID transakcije&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;Prima&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>i osoblje mjenjačnice će vas kontaktirati.</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>Potreban KYC</translation>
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
        <translation>Odabrana vrsta novčanika</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>Za ovu vrstu novčanika transakcije se ne mogu prikazati, ali slanje, primanje i stanja i dalje su dostupni. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Kliknite ovdje za više informacija.</translation>
    </message>
    <message>
        <source>Type here to search transactions...</source>
        <translation>Upišite ovdje za pretraživanje transakcija...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Završene</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Na čekanju</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Odbijene</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Spam</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Vrste</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Poslane</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Primljene</translation>
    </message>
    <message>
        <source>Network action</source>
        <translation>Mrežna radnja</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>Nedostaje definicija prilagođenog tokena</translation>
    </message>
    <message>
        <source>Select a file to export to</source>
        <translation>Odaberite datoteku za izvoz</translation>
    </message>
    <message>
        <source>Comma separated values files (*.csv)</source>
        <translation>Datoteke s vrijednostima odvojenima zarezom (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Otkazano</translation>
    </message>
    <message>
        <source>Export of transaction data was cancelled.</source>
        <translation>Izvoz podataka o transakcijama je otkazan.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>VRSTA</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>IZNOS</translation>
    </message>
    <message>
        <source>FEE</source>
        <translation>NAKNADA</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>OD</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>PRIMA</translation>
    </message>
    <message>
        <source>TX HASH</source>
        <translation>HASH TX</translation>
    </message>
    <message>
        <source>DATE &amp; TIME</source>
        <translation>DATUM I VRIJEME</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Popis transakcija pruža %1</translation>
    </message>
    <message>
        <source>REPLACED</source>
        <translation>ZAMIJENJENA</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NIJE PLAĆENA</translation>
    </message>
    <message>
        <source>Transaction data was exported successfully.</source>
        <translation>Podaci o transakcijama uspješno su izvezeni.</translation>
    </message>
    <message>
        <source>SENT?</source>
        <translation>POSLANO?</translation>
    </message>
    <message>
        <source>NOT KNOWN</source>
        <translation>NEPOZNATO</translation>
    </message>
    <message>
        <source>NOT SENT</source>
        <translation>NIJE POSLANO</translation>
    </message>
</context>
<context>
    <name>CameraSelector</name>
    <message>
        <source>Select camera</source>
        <translation>Odaberite kameru</translation>
    </message>
</context>
<context>
    <name>CurrencyAmount</name>
    <message>
        <source>Error(s):</source>
        <translation>Pogreške:</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Pogreška certifikata</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Dosegnuto ograničenje API zahtjeva</translation>
    </message>
    <message>
        <source>Incomplete data</source>
        <translation>Nepotpuni podaci</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nepoznata pogreška</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Mreža %1</translation>
    </message>
    <message>
        <source>Network issues</source>
        <translation>Problemi s mrežom</translation>
    </message>
    <message>
        <source>Click to edit %1 network settings!</source>
        <translation>Kliknite za uređivanje postavki mreže %1!</translation>
    </message>
    <message>
        <source>Connection issues, data is %1 %2</source>
        <translation>Problemi s vezom, podaci su %1 %2</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>ograničeni</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>nedostupni</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Partial amount, not all wallet data is currently available.</source>
        <translation>Djelomičan iznos, trenutačno nisu dostupni svi podaci novčanika.</translation>
    </message>
    <message>
        <source>Server not reached</source>
        <translation>Poslužitelj nedostupan</translation>
    </message>
</context>
<context>
    <name>DReps</name>
    <message>
        <source>Delegated Representatives (DReps)</source>
        <translation>Delegirani predstavnici (DRep)</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Odabrana vrsta novčanika</translation>
    </message>
    <message>
        <source>Type here to search ID or name...</source>
        <translation>Upišite ovdje za pretraživanje ID-a ili naziva...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivan</translation>
    </message>
    <message>
        <source>ID/Name</source>
        <translation>ID/Naziv</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moć glasa</translation>
    </message>
</context>
<context>
    <name>DeviceData</name>
    <message>
        <source>The file is larger than %1 MB: it is not a settings file.</source>
        <translation>Datoteka je veća od %1 MB: nije datoteka postavki.</translation>
    </message>
    <message>
        <source>The file holds a text longer than %1 KB: it is not a settings file.</source>
        <translation>Datoteka sadrži tekst dulji od %1 KB: nije datoteka postavki.</translation>
    </message>
    <message>
        <source>This file is not a settings file.</source>
        <translation>Ova datoteka nije datoteka postavki.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Naziv datoteke</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtar</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>Transaction Aborted</source>
        <translation>Transakcija prekinuta</translation>
    </message>
    <message>
        <source>No transaction will be possible because all funds are currently busy or not available.</source>
        <translation>Nijedna transakcija neće biti moguća jer su sva sredstva trenutačno zauzeta ili nedostupna.</translation>
    </message>
    <message>
        <source>Cannot deposit %1 %2! Your balance is too low!</source>
        <translation>Nije moguće uplatiti %1 %2! Vaše stanje je prenisko!</translation>
    </message>
    <message>
        <source>The minimum amount is %1 %2</source>
        <translation>Najmanji iznos je %1 %2</translation>
    </message>
    <message>
        <source>The maximum amount is %1 %2</source>
        <translation>Najveći iznos je %1 %2</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Ovaj iznos je previsok za ovaj par zamjene.</translation>
    </message>
    <message>
        <source>Insufficient fee funds in parent wallet</source>
        <translation>Nedovoljno sredstava za naknadu u nadređenom novčaniku</translation>
    </message>
    <message>
        <source>Cannot send %1 %2, the minimum amount is %3 %2.</source>
        <translation>Nije moguće poslati %1 %2, najmanji iznos je %3 %2.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>Nedovoljno sredstava za ovu transakciju.</translation>
    </message>
    <message>
        <source>You currently only have %1 %2 available to send from this wallet.</source>
        <translation>Trenutačno imate samo %1 %2 dostupno za slanje iz ovog novčanika.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount.</source>
        <translation>Nedovoljno sredstava za iznos.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.

Lower the amount or put additional funds in this wallet.</source>
        <translation>Nedovoljno sredstava za ovu transakciju zbog viših naknada za ubrzanje.

Smanjite iznos ili dodajte sredstva u ovaj novčanik.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount. %1 wallets need to reserve %2 %1.</source>
        <translation>Nedovoljno sredstava za iznos. Novčanici %1 moraju zadržati rezervu od %2 %1.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.</source>
        <translation>Nedovoljno sredstava za ovu transakciju zbog viših naknada za ubrzanje.</translation>
    </message>
    <message>
        <source>Total amount (including current fees) in this wallet is too low for transaction.</source>
        <translation>Ukupan iznos (uključujući trenutačne naknade) u ovom novčaniku prenizak je za transakciju.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>SVE</translation>
    </message>
    <message>
        <source>CONVERT ALL</source>
        <translation>PRETVORI SVE</translation>
    </message>
    <message>
        <source>APPROVE ALL</source>
        <translation>ODOBRI SVE</translation>
    </message>
    <message>
        <source>TRANSFER ALL (APPROVED)</source>
        <translation>PRENESI SVE (ODOBRENO)</translation>
    </message>
    <message>
        <source>TRANSFER ALL</source>
        <translation>PRENESI SVE</translation>
    </message>
    <message>
        <source>SEND ALL</source>
        <translation>POŠALJI SVE</translation>
    </message>
    <message>
        <source>Gas limit must not be empty, enter 21000 or more!</source>
        <translation>Gas limit ne smije biti prazan, unesite 21000 ili više!</translation>
    </message>
    <message>
        <source>Gas limit is too low!</source>
        <translation>Gas limit je prenizak!</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Error creating View only device. Error code: %1</source>
        <translation>Pogreška pri stvaranju uređaja samo za pregled. Kôd pogreške: %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspjeh</translation>
    </message>
    <message>
        <source>View only device successfully recreated.</source>
        <translation>Uređaj samo za pregled uspješno je ponovno stvoren.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>Kettara removed support for %1. You can still export your private keys to be used with other wallets. &lt;br&gt;&lt;br&gt;More details available </source>
        <translation>Kettara je uklonio podršku za %1. I dalje možete izvesti svoje privatne ključeve za upotrebu s drugim novčanicima. &lt;br&gt;&lt;br&gt;Više pojedinosti dostupno je </translation>
    </message>
    <message>
        <source>here</source>
        <translation>ovdje</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Uzbuna</translation>
    </message>
    <message>
        <source>You are using an unsupported configuration and may encounter issues, please resolve this by updating your %1 to the latest version.</source>
        <translation>Koristite nepodržanu konfiguraciju i mogući su problemi; riješite to ažuriranjem %1 na najnoviju verziju.</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>firmwarea</translation>
    </message>
    <message>
        <source>application</source>
        <translation>aplikacije</translation>
    </message>
    <message>
        <source>Unknown currency¸ (-1)</source>
        <translation>Nepoznata valuta (-1)</translation>
    </message>
    <message>
        <source>our server status page</source>
        <translation>stranicu statusa naših poslužitelja</translation>
    </message>
    <message>
        <source>You cancelled the action.</source>
        <translation>Otkazali ste radnju.</translation>
    </message>
    <message>
        <source>The server could not be reached. Please check your network connection or %1.</source>
        <translation>Poslužitelj nije dostupan. Provjerite mrežnu vezu ili %1.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final CPU limit and has been rejected. Please adjust it.</source>
        <translation>Poslana transakcija premašila bi vaše konačno ograničenje CPU-a i odbijena je. Prilagodite je.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final RAM limit and has been rejected. Please adjust it.</source>
        <translation>Poslana transakcija premašila bi vaše konačno ograničenje RAM-a i odbijena je. Prilagodite je.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final Network limit and has been rejected. Please adjust it.</source>
        <translation>Poslana transakcija premašila bi vaše konačno mrežno ograničenje i odbijena je. Prilagodite je.</translation>
    </message>
    <message>
        <source>The EOS node is overloaded, please try this transaction again later.</source>
        <translation>EOS čvor je preopterećen, pokušajte ponovno s ovom transakcijom kasnije.</translation>
    </message>
    <message>
        <source>Your Kettara was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt.</source>
        <translation>Vaš Kettara odspojen je tijekom osjetljive radnje, odmah ga vratite iz sigurnosne kopije! Novčanici možda nedostaju ili su oštećeni.</translation>
    </message>
    <message>
        <source>Something went wrong while preparing the update. Please check your internet connection and try again or contact support if this persists</source>
        <translation>Došlo je do pogreške pri pripremi ažuriranja. Provjerite internetsku vezu i pokušajte ponovno ili se obratite podršci ako se problem nastavi</translation>
    </message>
    <message>
        <source>The server took too long to respond with the update data. Please try again later.</source>
        <translation>Poslužitelju je trebalo predugo da pošalje podatke ažuriranja. Pokušajte ponovno kasnije.</translation>
    </message>
    <message>
        <source>You cancelled the update download.</source>
        <translation>Otkazali ste preuzimanje ažuriranja.</translation>
    </message>
    <message>
        <source>Something went wrong while downloading the update. Please try again later or contact support if this persists.</source>
        <translation>Došlo je do pogreške pri preuzimanju ažuriranja. Pokušajte ponovno kasnije ili se obratite podršci ako se problem nastavi.</translation>
    </message>
    <message>
        <source>There was and error while restoring from the backup. Please check the SD card.</source>
        <translation>Došlo je do pogreške pri vraćanju iz sigurnosne kopije. Provjerite SD karticu.</translation>
    </message>
    <message>
        <source>Your device is behaving maliciously, please do not continue using it and follow the instructions on </source>
        <translation>Vaš se uređaj ponaša zlonamjerno, nemojte ga više koristiti i slijedite upute na </translation>
    </message>
    <message>
        <source> this webpage</source>
        <translation> ovoj web-stranici</translation>
    </message>
    <message>
        <source>The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete.</source>
        <translation>Transakcija je odbijena zbog dvostruke potrošnje. Morat ćete pričekati da se prethodna transakcija dovrši.</translation>
    </message>
    <message>
        <source>Gas limit and/or Gas price is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>Gas limit i/ili gas price su preniski, transakcija je odbijena, a vaša sredstva su netaknuta.</translation>
    </message>
    <message>
        <source>The transaction fee is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>Naknada za transakciju je preniska, transakcija je odbijena, a vaša sredstva su netaknuta.</translation>
    </message>
    <message>
        <source>The transaction was rejected for insufficient funds, your funds are untouched.</source>
        <translation>Transakcija je odbijena zbog nedovoljnih sredstava, vaša sredstva su netaknuta.</translation>
    </message>
    <message>
        <source>You are sending more than is available.</source>
        <translation>Šaljete više nego što je dostupno.</translation>
    </message>
    <message>
        <source>Destination tag is required.</source>
        <translation>Destination tag je obavezan.</translation>
    </message>
    <message>
        <source>A wallet with that private key already exists!</source>
        <translation>Novčanik s tim privatnim ključem već postoji!</translation>
    </message>
    <message>
        <source>The SD card could not be found. Please check that the SD card is properly inserted.</source>
        <translation>SD kartica nije pronađena. Provjerite je li SD kartica pravilno umetnuta.</translation>
    </message>
    <message>
        <source>Error creating backup. Your SD card might be damaged or corrupted.</source>
        <translation>Pogreška pri stvaranju sigurnosne kopije. Vaša SD kartica možda je oštećena.</translation>
    </message>
    <message>
        <source>Error creating backup. Kettara cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32.</source>
        <translation>Pogreška pri stvaranju sigurnosne kopije. Kettara ne može pisati na SD karticu jer nije pravilno formatirana; pokušajte s drugom SD karticom ili je formatirajte u FAT32.</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.</source>
        <translation>Ovaj iznos je previsok za ovaj par zamjene; pokušajte ponovno s manjim iznosom ili se obratite podršci mjenjačnice.</translation>
    </message>
    <message>
        <source>The exchange could could not be reached, please try again later.</source>
        <translation>Mjenjačnica nije dostupna, pokušajte ponovno kasnije.</translation>
    </message>
    <message>
        <source>The wallet password or PIN was incorrect.</source>
        <translation>Lozinka ili PIN novčanika nisu točni.</translation>
    </message>
    <message>
        <source>The SD card was removed during the operation.</source>
        <translation>SD kartica uklonjena je tijekom radnje.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because the original transaction has already successfully completed.</source>
        <translation>Nije moguće stvoriti transakciju ubrzanja jer je izvorna transakcija već uspješno dovršena.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because of missing data. Try again in a couple of minutes.</source>
        <translation>Nije moguće stvoriti transakciju ubrzanja zbog nedostajućih podataka. Pokušajte ponovno za nekoliko minuta.</translation>
    </message>
    <message>
        <source>This amount is too high for this transaction, please try again with a lower amount.</source>
        <translation>Ovaj iznos je previsok za ovu transakciju, pokušajte ponovno s manjim iznosom.</translation>
    </message>
    <message>
        <source>Wrong parameters!</source>
        <translation>Pogrešni parametri!</translation>
    </message>
    <message>
        <source>You cancelled the action on your device.</source>
        <translation>Otkazali ste radnju na uređaju.</translation>
    </message>
    <message>
        <source>There was an error when copying your wallet (id: %1)</source>
        <translation>Došlo je do pogreške pri kopiranju novčanika (id: %1)</translation>
    </message>
    <message>
        <source>You took too long to confirm the action on your device.</source>
        <translation>Predugo vam je trebalo da potvrdite radnju na uređaju.</translation>
    </message>
    <message>
        <source>Device didn&apos;t respond in time.</source>
        <translation>Uređaj nije odgovorio na vrijeme.</translation>
    </message>
    <message>
        <source>Wrong password or PIN. Please try again.</source>
        <translation>Pogrešna lozinka ili PIN. Pokušajte ponovno.</translation>
    </message>
    <message>
        <source>Internal Error. Please contact support and tell them what you were doing and give them this information: %1 0x%2</source>
        <translation>Interna pogreška. Obratite se podršci, opišite što ste radili i navedite ove podatke: %1 0x%2</translation>
    </message>
    <message>
        <source>CRITICAL ALERT</source>
        <translation>KRITIČNA UZBUNA</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>UPOZORENJE</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>I ACKNOWLEDGE</source>
        <translation>RAZUMIJEM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Kompatibilni Segwit (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Bitcoin Cash New format</source>
        <translation>Bitcoin Cash novi format</translation>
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
        <translation>Solana token</translation>
    </message>
    <message>
        <source>Velas Legacy</source>
        <translation>Velas Legacy</translation>
    </message>
    <message>
        <source>Unknown Type(%1)</source>
        <translation>Nepoznata vrsta(%1)</translation>
    </message>
    <message>
        <source>Kettara is built with the following open-source software, fonts and pictures. Their notices and licences follow.</source>
        <translation>Kettara je izrađen sa sljedećim softverom otvorenog koda, fontovima i slikama. Slijede njihove obavijesti i licence.</translation>
    </message>
    <message>
        <source>Kettara End-User Licence Agreement</source>
        <translation>Ugovor o licenci za krajnjeg korisnika programa Kettara</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sažetak</translation>
    </message>
    <message>
        <source>This agreement is between Halvern (&quot;we&quot;) and you, the user of the Kettara hardware wallet and of this program. It lets you use the program with your Kettara. The program never holds your private keys: they stay on your device, and every transaction is confirmed on the device itself. Keep your backups and PINs safe; nobody, including us, can recover them for you.</source>
        <translation>Ovaj ugovor sklapaju Halvern (&quot;mi&quot;) i vi, korisnik hardverskog novčanika Kettara i ovog programa. Omogućuje vam korištenje programa s vašim uređajem Kettara. Program nikada ne čuva vaše privatne ključeve: oni ostaju na uređaju, a svaka se transakcija potvrđuje na samom uređaju. Čuvajte svoje sigurnosne kopije i PIN-ove na sigurnom; nitko, pa ni mi, ne može ih vratiti umjesto vas.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Ugovor</translation>
    </message>
    <message>
        <source>By installing or using the program you accept this agreement. If you do not accept it, do not install or use the program.</source>
        <translation>Instaliranjem ili korištenjem programa prihvaćate ovaj ugovor. Ako ga ne prihvaćate, nemojte instalirati ni koristiti program.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenca</translation>
    </message>
    <message>
        <source>We grant you a personal, non-exclusive, non-transferable licence to install and use the program on computers you own or control, for use with Kettara devices.</source>
        <translation>Dajemo vam osobnu, neisključivu i neprenosivu licencu za instaliranje i korištenje programa na računalima koja posjedujete ili nadzirete, za upotrebu s uređajima Kettara.</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>Ograničenja</translation>
    </message>
    <message>
        <source>You may not sell, rent or sublicense the program, remove its notices, or use it to break the law or to harm others. The open-source parts of the program remain under their own licences, which this agreement does not limit.</source>
        <translation>Program ne smijete prodavati, iznajmljivati ni davati u podlicencu, uklanjati njegove obavijesti niti ga koristiti za kršenje zakona ili nanošenje štete drugima. Dijelovi programa otvorenog koda ostaju pod vlastitim licencama, koje ovaj ugovor ne ograničava.</translation>
    </message>
    <message>
        <source>Privacy notices</source>
        <translation>Obavijesti o privatnosti</translation>
    </message>
    <message>
        <source>To show balances, rates and history, the program asks our services and public block-chain services about the addresses of your wallets. It sends no private key, password or PIN. A debug log is sent to our support only when you choose to send it.</source>
        <translation>Za prikaz stanja, tečajeva i povijesti program šalje upite našim uslugama i javnim blockchain uslugama o adresama vaših novčanika. Ne šalje privatni ključ, lozinku ni PIN. Dnevnik otklanjanja pogrešaka šalje se našoj podršci samo kada ga odlučite poslati.</translation>
    </message>
    <message>
        <source>Open-source notices</source>
        <translation>Obavijesti o otvorenom kodu</translation>
    </message>
    <message>
        <source>The program includes open-source software, fonts and pictures. Their notices and licences are listed under Licences in the settings.</source>
        <translation>Program uključuje softver otvorenog koda, fontove i slike. Njihove obavijesti i licence navedene su pod Licence u postavkama.</translation>
    </message>
    <message>
        <source>Intellectual property notices</source>
        <translation>Obavijesti o intelektualnom vlasništvu</translation>
    </message>
    <message>
        <source>The program, its name and its logos belong to Halvern or its licensors. Names of currencies and services belong to their owners.</source>
        <translation>Program, njegov naziv i logotipi pripadaju tvrtki Halvern ili njezinim davateljima licence. Nazivi valuta i usluga pripadaju njihovim vlasnicima.</translation>
    </message>
    <message>
        <source>Disclaimers and limitations of liability</source>
        <translation>Odricanja i ograničenja odgovornosti</translation>
    </message>
    <message>
        <source>The program is provided as it is, without warranties of any kind, as far as the law allows. Crypto-currency transactions cannot be undone; check every address and amount on your device before you confirm. As far as the law allows, we are not liable for lost funds, lost profits or indirect damages arising from the use of the program.</source>
        <translation>Program se pruža takav kakav jest, bez ikakvih jamstava, u mjeri u kojoj to zakon dopušta. Transakcije kriptovalutama ne mogu se poništiti; provjerite svaku adresu i iznos na uređaju prije potvrde. U mjeri u kojoj to zakon dopušta, ne odgovaramo za izgubljena sredstva, izgubljenu dobit ni neizravnu štetu nastalu korištenjem programa.</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Razno</translation>
    </message>
    <message>
        <source>If a part of this agreement is found unenforceable, the rest remains in force. We may update this agreement with new versions of the program; the program shows the new text for your acceptance.</source>
        <translation>Ako se neki dio ovog ugovora pokaže neprovedivim, ostatak ostaje na snazi. Ovaj ugovor možemo ažurirati novim verzijama programa; program vam prikazuje novi tekst na prihvaćanje.</translation>
    </message>
    <message>
        <source>The gas price of this transaction is 0, so it was not given to your device to sign. Choose a gas price above 0 and try again.</source>
        <translation>Gas price ove transakcije je 0 pa nije predana vašem uređaju na potpisivanje. Odaberite gas price veći od 0 i pokušajte ponovno.</translation>
    </message>
    <message>
        <source>The fee of this transaction is 0, so it was not given to your device to sign. Choose a fee above 0 and try again.</source>
        <translation>Naknada ove transakcije je 0 pa nije predana vašem uređaju na potpisivanje. Odaberite naknadu veću od 0 i pokušajte ponovno.</translation>
    </message>
    <message>
        <source>The answer of your device could not be read, so nothing was sent. Please try again.</source>
        <translation>Odgovor vašeg uređaja nije bilo moguće pročitati, pa ništa nije poslano. Pokušajte ponovno.</translation>
    </message>
    <message>
        <source>The server could not be reached, so it is not known whether the signed transaction was sent. Look at the wallet&apos;s transactions before you send again, and check your network connection or %1.</source>
        <translation>Poslužitelj nije dostupan, pa nije poznato je li potpisana transakcija poslana. Prije ponovnog slanja pogledajte transakcije novčanika i provjerite mrežnu vezu ili %1.</translation>
    </message>
    <message>
        <source>The server answered with an error, so the signed transaction was not sent: nothing was paid or replaced. Please try again later, or check %1.</source>
        <translation>Poslužitelj je odgovorio pogreškom, pa potpisana transakcija nije poslana: ništa nije plaćeno ni zamijenjeno. Pokušajte ponovno kasnije ili provjerite %1.</translation>
    </message>
    <message>
        <source>The server answered with an error. Please try again later, or check %1.</source>
        <translation>Poslužitelj je odgovorio pogreškom. Pokušajte ponovno kasnije ili provjerite %1.</translation>
    </message>
    <message>
        <source>The server could not be reached, so the signed transaction was not sent: nothing was paid or replaced. Please check your network connection or %1.</source>
        <translation>Poslužitelj nije dostupan, pa potpisana transakcija nije poslana: ništa nije plaćeno ni zamijenjeno. Provjerite mrežnu vezu ili %1.</translation>
    </message>
    <message>
        <source>The network refused the transaction, so nothing was paid or replaced: %1</source>
        <translation>Mreža je odbila transakciju, pa ništa nije plaćeno ni zamijenjeno: %1</translation>
    </message>
</context>
<context>
    <name>Handlers</name>
    <message>
        <source>Wallet password</source>
        <translation>Lozinka novčanika</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Unesite lozinku kako biste provjerili jesu li lozinka i PIN novčanika točni.</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Provjeri novčanik</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Unesite PIN novčanika na svojem uređaju Kettara kako biste provjerili lozinku i PIN novčanika.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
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
        <translation>Kliknite ovdje za više informacija o %1</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Mreža %1</translation>
    </message>
    <message>
        <source>Customized %1 network settings!</source>
        <translation>Prilagođene postavke mreže %1!</translation>
    </message>
    <message>
        <source>Details not available.</source>
        <translation>Pojedinosti nisu dostupne.</translation>
    </message>
    <message>
        <source>24H range</source>
        <translation>Raspon 24 h</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Tržišna kapitalizacija</translation>
    </message>
    <message>
        <source>24 hour trading volume</source>
        <translation>Volumen trgovanja u 24 sata</translation>
    </message>
    <message>
        <source>Fully diluted valuation</source>
        <translation>Potpuno razrijeđena vrijednost</translation>
    </message>
    <message>
        <source>Circulating supply</source>
        <translation>Količina u optjecaju</translation>
    </message>
    <message>
        <source>Total supply</source>
        <translation>Ukupna količina</translation>
    </message>
    <message>
        <source>%1 price chart (%2)</source>
        <translation>Grafikon cijene %1 (%2)</translation>
    </message>
    <message>
        <source>Last updated %2. Currency %1</source>
        <translation>Posljednje ažuriranje %2. Valuta %1</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tjedan</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mjesec</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Godina</translation>
    </message>
    <message>
        <source>Provided By %1</source>
        <translation>Pruža %1</translation>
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
        <translation>Suzdržavanje od glasanja</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Glas nepovjerenja</translation>
    </message>
    <message>
        <source>Vote for dRep
%1</source>
        <translation>Glas za dRep
%1</translation>
    </message>
</context>
<context>
    <name>KtBackup</name>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>POTREBNA RADNJA NA UREĐAJU</translation>
    </message>
    <message>
        <source>Please follow the instructions on your device to continue the backup.</source>
        <translation>Slijedite upute na uređaju za nastavak izrade sigurnosne kopije.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Sigurnosna kopija nije uspjela</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>Izrada sigurnosne kopije nije uspjela zbog pogreške: %1</translation>
    </message>
    <message>
        <source>Update View only device?</source>
        <translation>Ažurirati uređaj samo za pregled?</translation>
    </message>
    <message>
        <source>View only device was detected. Do you want to update it to reflect current backup?</source>
        <translation>Otkriven je uređaj samo za pregled. Želite li ga ažurirati prema trenutačnoj sigurnosnoj kopiji?</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova lozinka</translation>
    </message>
    <message>
        <source>Enter your new password for View only mode. This password will be used to unlock your device in View only mode.</source>
        <translation>Unesite novu lozinku za način samo za pregled. Ta će se lozinka koristiti za otključavanje uređaja u načinu samo za pregled.</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>Naziv sigurnosne kopije</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Odaberite naziv za sigurnosnu kopiju</translation>
    </message>
    <message>
        <source>GENERATING BACKUP</source>
        <translation>IZRADA SIGURNOSNE KOPIJE</translation>
    </message>
    <message>
        <source>Please wait ... </source>
        <translation>Pričekajte ... </translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Sigurnosna kopija uspješna</translation>
    </message>
    <message>
        <source>Your backup completed successfully.</source>
        <translation>Sigurnosna kopija uspješno je dovršena.</translation>
    </message>
    <message>
        <source>Your backup completed successfully. Please remove the MicroSD card from the Kettara and store it someplace safe. Remember that the encryption on the MicroSD is only as strong as your password/PIN combination!</source>
        <translation>Sigurnosna kopija uspješno je dovršena. Izvadite MicroSD karticu iz uređaja Kettara i spremite je na sigurno mjesto. Upamtite da je šifriranje na MicroSD kartici snažno koliko i vaša kombinacija lozinke i PIN-a!</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>SD kartica</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to an &lt;b&gt;SD card&lt;/b&gt;. Before you backup, make sure your Kettara has an SD card inserted.</source>
        <translation>Sprema ŠIFRIRANE podatke novčanika na &lt;b&gt;SD karticu&lt;/b&gt;. Prije izrade sigurnosne kopije provjerite je li u uređaj Kettara umetnuta SD kartica.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL&lt;/b&gt; mark your wallets as backed up.</source>
        <translation>Ovo &lt;b&gt;ĆE&lt;/b&gt; označiti vaše novčanike kao sigurnosno kopirane.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to a series of &lt;b&gt;QR codes&lt;/b&gt;. Once printed these can be stored in a secure location.</source>
        <translation>Sprema ŠIFRIRANE podatke novčanika u niz &lt;b&gt;QR kodova&lt;/b&gt;. Nakon ispisa mogu se čuvati na sigurnom mjestu.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL NOT&lt;/b&gt; mark your wallets as backed up. </source>
        <translation>Ovo &lt;b&gt;NEĆE&lt;/b&gt; označiti vaše novčanike kao sigurnosno kopirane. </translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Pročitajte više</translation>
    </message>
</context>
<context>
    <name>KtComboBoxSearch</name>
    <message>
        <source>Type here to search</source>
        <translation>Upišite ovdje za pretraživanje</translation>
    </message>
</context>
<context>
    <name>KtCurrencies</name>
    <message>
        <source>Unknown ID: 0x</source>
        <translation>Nepoznat ID: 0x</translation>
    </message>
</context>
<context>
    <name>KtCustomNetworksSettings</name>
    <message>
        <source>Editing %1</source>
        <translation>Uređivanje: %1</translation>
    </message>
    <message>
        <source>Chain ID shouldn&apos;t be empty!</source>
        <translation>Chain ID ne smije biti prazan!</translation>
    </message>
    <message>
        <source>Chain ID is too large!</source>
        <translation>Chain ID je prevelik!</translation>
    </message>
    <message>
        <source>Network name shouldn&apos;t be empty!</source>
        <translation>Naziv mreže ne smije biti prazan!</translation>
    </message>
    <message>
        <source>RPC URL shouldn&apos;t be empty!</source>
        <translation>RPC URL ne smije biti prazan!</translation>
    </message>
    <message>
        <source>Symbol shouldn&apos;t be empty!</source>
        <translation>Simbol ne smije biti prazan!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be empty!</source>
        <translation>Broj decimala ne smije biti prazan!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be more than 77!</source>
        <translation>Broj decimala ne smije biti veći od 77!</translation>
    </message>
    <message>
        <source>Network with this chain ID already exists!</source>
        <translation>Mreža s tim Chain ID-om već postoji!</translation>
    </message>
    <message>
        <source>Invalid number of decimals.</source>
        <translation>Nevažeći broj decimala.</translation>
    </message>
    <message>
        <source>RPC URL is invalid!</source>
        <translation>RPC URL nije valjan!</translation>
    </message>
    <message>
        <source>Chain ID is invalid! RPC returned ID %1.</source>
        <translation>Chain ID nije valjan! RPC je vratio ID %1.</translation>
    </message>
    <message>
        <source>API key is invalid!</source>
        <translation>API ključ nije valjan!</translation>
    </message>
    <message>
        <source>Warning: explorer URL is invalid! Only basic wallet info will be available.</source>
        <translation>Upozorenje: URL preglednika nije valjan! Bit će dostupni samo osnovni podaci o novčaniku.</translation>
    </message>
    <message>
        <source>Network successfully added.</source>
        <translation>Mreža je uspješno dodana.</translation>
    </message>
    <message>
        <source>Network successfully updated.</source>
        <translation>Mreža je uspješno ažurirana.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>An error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Došlo je do pogreške, obratite se podršci i navedite ove podatke: 0x%1</translation>
    </message>
    <message>
        <source>(modified)</source>
        <translation>(izmijenjeno)</translation>
    </message>
    <message>
        <source>(predefined)</source>
        <translation>(unaprijed definirano)</translation>
    </message>
    <message>
        <source>Network settings successfully reset.</source>
        <translation>Postavke mreže uspješno su vraćene.</translation>
    </message>
    <message>
        <source>Remove %1 Network</source>
        <translation>Ukloni mrežu %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this network? This will also remove all custom token definitions on this network.</source>
        <translation>Jeste li sigurni da želite ukloniti ovu mrežu? Time će se ukloniti i sve definicije prilagođenih tokena na ovoj mreži.</translation>
    </message>
    <message>
        <source>Network successfully removed.</source>
        <translation>Mreža je uspješno uklonjena.</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Odaberite mrežu</translation>
    </message>
    <message>
        <source>Add new custom network</source>
        <translation>Dodaj novu prilagođenu mrežu</translation>
    </message>
    <message>
        <source>Adding new custom network</source>
        <translation>Dodavanje nove prilagođene mreže</translation>
    </message>
    <message>
        <source>Chain ID (required):</source>
        <translation>Chain ID (obavezno):</translation>
    </message>
    <message>
        <source>Can&apos;t change value on predefined network</source>
        <translation>Vrijednost se ne može promijeniti na unaprijed definiranoj mreži</translation>
    </message>
    <message>
        <source>Please enter Chain ID here, only numbers, no white spaces!</source>
        <translation>Unesite ovdje Chain ID, samo brojke, bez razmaka!</translation>
    </message>
    <message>
        <source>Search EVM networks</source>
        <translation>Pretraži EVM mreže</translation>
    </message>
    <message>
        <source>Enter Network name/Chain ID</source>
        <translation>Unesite naziv mreže/Chain ID</translation>
    </message>
    <message>
        <source>Include Testnets</source>
        <translation>Uključi testne mreže</translation>
    </message>
    <message>
        <source>Test network</source>
        <translation>Testna mreža</translation>
    </message>
    <message>
        <source>Deprecated network</source>
        <translation>Zastarjela mreža</translation>
    </message>
    <message>
        <source>Incubating network</source>
        <translation>Mreža u inkubaciji</translation>
    </message>
    <message>
        <source>Network name (required):</source>
        <translation>Naziv mreže (obavezno):</translation>
    </message>
    <message>
        <source>Please enter network name here</source>
        <translation>Unesite ovdje naziv mreže</translation>
    </message>
    <message>
        <source>RPC URL (required):</source>
        <translation>RPC URL (obavezno):</translation>
    </message>
    <message>
        <source>Leave empty to use default RPC URL</source>
        <translation>Ostavite prazno za zadani RPC URL</translation>
    </message>
    <message>
        <source>Please enter RPC URL here</source>
        <translation>Unesite ovdje RPC URL</translation>
    </message>
    <message>
        <source>Select RPC URL</source>
        <translation>Odaberite RPC URL</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Vrijeme odziva</translation>
    </message>
    <message>
        <source>RPC blockheight not up to date.</source>
        <translation>Visina bloka RPC-a nije ažurna.</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Nedostupno</translation>
    </message>
    <message>
        <source>Symbol (required):</source>
        <translation>Simbol (obavezno):</translation>
    </message>
    <message>
        <source>Please enter symbol here</source>
        <translation>Unesite ovdje simbol</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Broj decimala:</translation>
    </message>
    <message>
        <source>Please enter decimal places here</source>
        <translation>Unesite ovdje broj decimala</translation>
    </message>
    <message>
        <source>Explorer URL (optional):</source>
        <translation>URL preglednika (neobavezno):</translation>
    </message>
    <message>
        <source>Leave empty to use default explorer URL</source>
        <translation>Ostavite prazno za zadani URL preglednika</translation>
    </message>
    <message>
        <source>Please enter explorer URL here</source>
        <translation>Unesite ovdje URL preglednika</translation>
    </message>
    <message>
        <source>API key (optional):</source>
        <translation>API ključ (neobavezno):</translation>
    </message>
    <message>
        <source>Please enter %1API key here, if you have it</source>
        <translation>Unesite ovdje %1API ključ ako ga imate</translation>
    </message>
    <message>
        <source>Update network</source>
        <translation>Ažuriraj mrežu</translation>
    </message>
    <message>
        <source>Save network</source>
        <translation>Spremi mrežu</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Vrati zadano</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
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
        <translation>Adresa ugovora</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Adresa tokena</translation>
    </message>
    <message>
        <source>No wallets detected</source>
        <translation>Nije otkriven nijedan novčanik</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Odaberite mrežu</translation>
    </message>
    <message>
        <source>Selected network</source>
        <translation>Odabrana mreža</translation>
    </message>
    <message>
        <source>Select token type</source>
        <translation>Odaberite vrstu tokena</translation>
    </message>
    <message>
        <source>Selected token type</source>
        <translation>Odabrana vrsta tokena</translation>
    </message>
    <message>
        <source>Select token</source>
        <translation>Odaberite token</translation>
    </message>
    <message>
        <source>Selected token</source>
        <translation>Odabrani token</translation>
    </message>
    <message>
        <source>Add new custom %1 token</source>
        <translation>Dodaj novi prilagođeni %1 token</translation>
    </message>
    <message>
        <source>Please enter %1 here</source>
        <translation>Unesite ovdje %1</translation>
    </message>
    <message>
        <source>Searching for symbol information...</source>
        <translation>Traženje podataka o simbolu...</translation>
    </message>
    <message>
        <source>Searching for contract information...</source>
        <translation>Traženje podataka o ugovoru...</translation>
    </message>
    <message>
        <source>The following information was auto-obtained from the blockchain:</source>
        <translation>Sljedeći podaci automatski su dohvaćeni s blockchaina:</translation>
    </message>
    <message>
        <source>Some fields could not be auto-obtained, please enter that information manually.</source>
        <translation>Neka polja nije bilo moguće automatski dohvatiti, unesite te podatke ručno.</translation>
    </message>
    <message>
        <source>Could not fetch contract data, please enter information manually.</source>
        <translation>Podaci o ugovoru nisu dohvaćeni, unesite podatke ručno.</translation>
    </message>
    <message>
        <source>Unsupported token type.</source>
        <translation>Nepodržana vrsta tokena.</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Broj decimala:</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>Puni naziv:</translation>
    </message>
    <message>
        <source>Short name / Ticker:</source>
        <translation>Kratki naziv / Ticker:</translation>
    </message>
    <message>
        <source>A token with that name already exists.</source>
        <translation>Token s tim nazivom već postoji.</translation>
    </message>
    <message>
        <source>Invalid number of decimals.</source>
        <translation>Nevažeći broj decimala.</translation>
    </message>
    <message>
        <source>A token with that Short Name/Ticker already exists.</source>
        <translation>Token s tim kratkim nazivom/tickerom već postoji.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspjeh</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>An unknown error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Došlo je do nepoznate pogreške, obratite se podršci i navedite ove podatke: 0x%1</translation>
    </message>
    <message>
        <source>Adding new token</source>
        <translation>Dodavanje novog tokena</translation>
    </message>
    <message>
        <source>Editing: %1</source>
        <translation>Uređivanje: %1</translation>
    </message>
    <message>
        <source>That is not a valid %1 %2.</source>
        <translation>To nije valjan %1 %2.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definicije prilagođenih tokena</translation>
    </message>
    <message>
        <source>No wallets of this type exist.</source>
        <translation>Ne postoje novčanici ove vrste.</translation>
    </message>
    <message>
        <source>This token type is not supported.</source>
        <translation>Ova vrsta tokena nije podržana.</translation>
    </message>
    <message>
        <source>Token deprecated!</source>
        <translation>Token je zastario!</translation>
    </message>
    <message>
        <source>It seems this token is deprecated and no longer in use or it has moved to it&apos;s own blockchain!</source>
        <translation>Čini se da je ovaj token zastario i više se ne koristi ili je prešao na vlastiti blockchain!</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Kliknite ovdje</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> za više informacija.</translation>
    </message>
    <message>
        <source>Would you like to continue regardless?</source>
        <translation>Želite li ipak nastaviti?</translation>
    </message>
    <message>
        <source>Please enter the number of decimal places</source>
        <translation>Unesite broj decimala</translation>
    </message>
    <message>
        <source>Invalid number of decimal places</source>
        <translation>Nevažeći broj decimala</translation>
    </message>
    <message>
        <source>Please enter the full name</source>
        <translation>Unesite puni naziv</translation>
    </message>
    <message>
        <source>Please enter the short name</source>
        <translation>Unesite kratki naziv</translation>
    </message>
    <message>
        <source>Please first select token network</source>
        <translation>Najprije odaberite mrežu tokena</translation>
    </message>
    <message>
        <source>Custom token created successfully.</source>
        <translation>Prilagođeni token uspješno je stvoren.</translation>
    </message>
    <message>
        <source>Custom token saved successfully.</source>
        <translation>Prilagođeni token uspješno je spremljen.</translation>
    </message>
    <message>
        <source>internal error TZVR -1</source>
        <translation>interna pogreška TZVR -1</translation>
    </message>
    <message>
        <source>Already exists!</source>
        <translation>Već postoji!</translation>
    </message>
    <message>
        <source>A token with this contract address already exists named &apos;%1&apos;.

 Would you like to enable it instead?</source>
        <translation>Token s ovom adresom ugovora već postoji pod nazivom &apos;%1&apos;.

 Želite li ga umjesto toga omogućiti?</translation>
    </message>
    <message>
        <source>Token %1 was enabled</source>
        <translation>Token %1 je omogućen</translation>
    </message>
    <message>
        <source>A token with this contract address already exists!</source>
        <translation>Token s ovom adresom ugovora već postoji!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Token %1 was not enabled</source>
        <translation>Token %1 nije omogućen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Ukloni %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later.</source>
        <translation>Jeste li sigurni da želite ukloniti ovaj token? To neće utjecati na stanje tokena i uvijek ga kasnije možete ponovno dodati.</translation>
    </message>
    <message>
        <source>Token successfully removed.</source>
        <translation>Token je uspješno uklonjen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>Automatsko otkrivanje</translation>
    </message>
    <message>
        <source>Searching for new token definitions... please wait!</source>
        <translation>Traženje novih definicija tokena... pričekajte!</translation>
    </message>
    <message>
        <source>No new custom token definitions were found.</source>
        <translation>Nisu pronađene nove definicije prilagođenih tokena.</translation>
    </message>
    <message>
        <source>Select network first</source>
        <translation>Najprije odaberite mrežu</translation>
    </message>
    <message>
        <source>Automatic detection not available on %1 network</source>
        <translation>Automatsko otkrivanje nije dostupno na mreži %1</translation>
    </message>
    <message>
        <source>Save Token</source>
        <translation>Spremi token</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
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
        <translation>N/D</translation>
    </message>
    <message>
        <source>INVALID ACCOUNT NAME!</source>
        <translation>NEVAŽEĆI NAZIV RAČUNA!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Nema dostupnih stake poolova! Pokušajte ponovno kasnije.</translation>
    </message>
    <message>
        <source>The wallet is no longer on the device.</source>
        <translation>Novčanik više nije na uređaju.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Kettara</source>
        <translation>Potvrdite novi naziv novčanika na svojem uređaju Kettara</translation>
    </message>
    <message>
        <source>Collection: %1</source>
        <translation>Kolekcija: %1</translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Naziv kolekcije: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID kolekcije: </translation>
    </message>
    <message>
        <source>You haven&apos;t selected a delegate type for this KtListView or it doesn&apos;t exists!</source>
        <translation>Niste odabrali vrstu delegata za ovaj KtListView ili on ne postoji!</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Mreža %1</translation>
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
        <translation>Zalijepi %1</translation>
    </message>
</context>
<context>
    <name>KtExportSettings</name>
    <message>
        <source>Please choose which settings do you wish to export:</source>
        <translation>Odaberite koje postavke želite izvesti:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preference</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Prilagođeni tokeni</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Prilagođene mreže</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Prikazane/skrivene valute</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Uređaj samo za pregled</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Spremi u datoteku</translation>
    </message>
    <message>
        <source>Select at leat one setting type to export</source>
        <translation>Odaberite barem jednu vrstu postavki za izvoz</translation>
    </message>
    <message>
        <source>Generate QRs</source>
        <translation>Generiraj QR</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>Error creating export data. (DD %1)</source>
        <translation>Pogreška pri stvaranju podataka za izvoz. (DD %1)</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Odaberite datoteku</translation>
    </message>
    <message>
        <source>Kettara Settings (*.kettaraSettings)</source>
        <translation>Postavke programa Kettara (*.kettaraSettings)</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Settings file has been saved.</source>
        <translation>Datoteka postavki je spremljena.</translation>
    </message>
    <message>
        <source>Saving settings file has failed.</source>
        <translation>Spremanje datoteke postavki nije uspjelo.</translation>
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
        <translation>Američki dolar</translation>
    </message>
    <message>
        <source>Japanese yen</source>
        <translation>Japanski jen</translation>
    </message>
    <message>
        <source>Chinese yuan</source>
        <translation>Kineski juan</translation>
    </message>
    <message>
        <source>Russian ruble</source>
        <translation>Ruski rubalj</translation>
    </message>
    <message>
        <source>Swiss franc</source>
        <translation>Švicarski franak</translation>
    </message>
    <message>
        <source>Australian dollar</source>
        <translation>Australski dolar</translation>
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
        <translation>Južnoafrički rand</translation>
    </message>
    <message>
        <source>Mexican peso</source>
        <translation>Meksički pezo</translation>
    </message>
    <message>
        <source>Singapore dollar</source>
        <translation>Singapurski dolar</translation>
    </message>
    <message>
        <source>Turkish lira</source>
        <translation>Turska lira</translation>
    </message>
    <message>
        <source>Brazilian real</source>
        <translation>Brazilski real</translation>
    </message>
    <message>
        <source>Pound sterling</source>
        <translation>Britanska funta</translation>
    </message>
    <message>
        <source>New Zealand dollar</source>
        <translation>Novozelandski dolar</translation>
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
        <translation>Vaše postavke uspješno su uvezene!</translation>
    </message>
    <message>
        <source>Importing data... please wait!</source>
        <translation>Uvoz podataka... pričekajte!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova lozinka</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Unesite novu lozinku za uređaj samo za pregled. Ta će se lozinka koristiti za otključavanje uređaja samo za pregled.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Restores your exported settings from a file.</source>
        <translation>Vraća izvezene postavke iz datoteke.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your settings from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Vraća postavke iz niza ispisanih QR kodova. Trebat će vam kamera ili fotografije stranica.</translation>
    </message>
    <message>
        <source>The following settings can be imported:</source>
        <translation>Mogu se uvesti sljedeće postavke:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preference</translation>
    </message>
    <message>
        <source>Import file doesn&apos;t contain data of this setting type</source>
        <translation>Datoteka za uvoz ne sadrži podatke ove vrste postavki</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Prilagođeni tokeni</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Prilagođene mreže</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Prikazane/skrivene valute</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Uređaj samo za pregled</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Priključite web-kameru na računalo. Napomena: nakon priključivanja web-kamere možda ćete morati ponovno pokrenuti aplikaciju Kettara.</translation>
    </message>
    <message>
        <source>IMPORTED %1/%2</source>
        <translation>UVEZENO %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Skenirajte ili uvezite barem jednu sliku za prikaz dijelova koji nedostaju.</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Morate skenirati sve dijelove. Ovaj još nedostaje.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>No suitable data detected</source>
        <translation>Nisu otkriveni odgovarajući podaci</translation>
    </message>
    <message>
        <source>Select at leat one setting type to import</source>
        <translation>Odaberite barem jednu vrstu postavki za uvoz</translation>
    </message>
    <message>
        <source>Load from image</source>
        <translation>Učitaj iz slike</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Odaberite datoteku</translation>
    </message>
    <message>
        <source>Kettara Settings (*.kettaraSettings)</source>
        <translation>Postavke programa Kettara (*.kettaraSettings)</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Odaberite datoteku koja sadrži QR kodove</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Slikovne datoteke (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Error importing settings data. (File %1)</source>
        <translation>Pogreška pri uvozu podataka postavki. (Datoteka %1)</translation>
    </message>
</context>
<context>
    <name>KtNativeEventFilter</name>
    <message>
        <source>Select folder to save the files in</source>
        <translation>Odaberite mapu za spremanje datoteka</translation>
    </message>
</context>
<context>
    <name>KtPopup</name>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Više informacija</translation>
    </message>
</context>
<context>
    <name>KtPreferences</name>
    <message>
        <source>Don&apos;t use</source>
        <translation>Ne koristi</translation>
    </message>
    <message>
        <source>Always use</source>
        <translation>Uvijek koristi</translation>
    </message>
    <message>
        <source>Use for current session</source>
        <translation>Koristi za trenutačnu sesiju</translation>
    </message>
    <message>
        <source>Wipe &amp; Don&apos;t use</source>
        <translation>Izbriši i ne koristi</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Dostupno</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nije dostupno</translation>
    </message>
    <message>
        <source>Currently N/A</source>
        <translation>Trenutačno N/D</translation>
    </message>
    <message>
        <source>Update firmware first</source>
        <translation>Najprije ažurirajte firmware</translation>
    </message>
    <message>
        <source>Set up in OS</source>
        <translation>Postavite u sustavu</translation>
    </message>
    <message>
        <source>Legacy (P2PKH)</source>
        <translation>Legacy (P2PKH)</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Kompatibilni Segwit (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Native Segwit Pubkey Hash (P2WPKH)</source>
        <translation>Native Segwit Pubkey Hash (P2WPKH)</translation>
    </message>
    <message>
        <source>Select theme</source>
        <translation>Odaberite temu</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>Valuta za usporedbu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>AI Translated</source>
        <translation>Preveo AI</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>Koristi biometriju</translation>
    </message>
    <message>
        <source>By enabling biometric authentication (such as Touch ID, Face ID on macOS or Windows Hello on Windows), you consent to using your device’s built-in biometric security features to securely store and access your passwords.&lt;br&gt;</source>
        <translation>Uključivanjem biometrijske provjere autentičnosti (kao što su Touch ID, Face ID na macOS-u ili Windows Hello na Windowsima) pristajete na korištenje ugrađenih biometrijskih sigurnosnih značajki svojeg uređaja za sigurno spremanje i pristup lozinkama.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your biometric data (fingerprint, facial recognition) is never shared with us and remains securely stored on your device.</source>
        <translation>Vaši biometrijski podaci (otisak prsta, prepoznavanje lica) nikada se ne dijele s nama i ostaju sigurno pohranjeni na vašem uređaju.</translation>
    </message>
    <message>
        <source>This feature enhances security by allowing only you to access your stored credentials.</source>
        <translation>Ova značajka povećava sigurnost jer samo vama omogućuje pristup pohranjenim vjerodajnicama.</translation>
    </message>
    <message>
        <source>You can disable biometric authentication at any time in your system settings or Kettara Desktop Application.</source>
        <translation>Biometrijsku provjeru autentičnosti možete isključiti u bilo kojem trenutku u postavkama sustava ili u aplikaciji Kettara za računalo.</translation>
    </message>
    <message>
        <source>By proceeding, you acknowledge and agree to use biometric authentication for password storage on this device.</source>
        <translation>Nastavkom potvrđujete i pristajete na korištenje biometrijske provjere autentičnosti za pohranu lozinki na ovom uređaju.</translation>
    </message>
    <message>
        <source>Consent needed</source>
        <translation>Potreban pristanak</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Pristajem</translation>
    </message>
    <message>
        <source>I don&apos;t consent</source>
        <translation>Ne pristajem</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>This will erase all currently stored biometry protected passwords and disable biometry! &lt;br&gt;&lt;br&gt;Are you sure?</source>
        <translation>Time će se izbrisati sve trenutačno pohranjene lozinke zaštićene biometrijom i biometrija će se isključiti! &lt;br&gt;&lt;br&gt;Jeste li sigurni?</translation>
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
        <translation>Vrsta Bitcoin adrese koja se koristi</translation>
    </message>
    <message>
        <source>default</source>
        <translation>zadano</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio:</source>
        <translation>Prikaži valute bez sredstava u portfelju:</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets:</source>
        <translation>Uračunaj u stanje skrivene novčanike:</translation>
    </message>
    <message>
        <source>Automatic update check:</source>
        <translation>Automatska provjera ažuriranja:</translation>
    </message>
    <message>
        <source>Enable WalletConnect:</source>
        <translation>Omogući WalletConnect:</translation>
    </message>
    <message>
        <source>Enable wallet name lookups:</source>
        <translation>Omogući traženje naziva novčanika:</translation>
    </message>
    <message>
        <source>Show banners on main screen:</source>
        <translation>Prikaži bannere na glavnom zaslonu:</translation>
    </message>
    <message>
        <source>Text zoom factor:</source>
        <translation>Faktor uvećanja teksta:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Uvećanje: </translation>
    </message>
    <message>
        <source>Confirmations until accepted:</source>
        <translation>Potvrde do prihvaćanja:</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Potvrde: </translation>
    </message>
    <message>
        <source>Warn me if fee exceeds:</source>
        <translation>Upozori me ako naknada premaši:</translation>
    </message>
    <message>
        <source>Amount: </source>
        <translation>Iznos: </translation>
    </message>
    <message>
        <source>Inactivity auto log out after:</source>
        <translation>Automatska odjava nakon neaktivnosti od:</translation>
    </message>
    <message>
        <source>Minutes: </source>
        <translation>Minute: </translation>
    </message>
    <message>
        <source>Log events on next application start:</source>
        <translation>Bilježi događaje pri sljedećem pokretanju aplikacije:</translation>
    </message>
    <message>
        <source>Select log folder:</source>
        <translation>Odaberite mapu dnevnika:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Odaberi</translation>
    </message>
    <message>
        <source>Open log folder:</source>
        <translation>Otvorite mapu dnevnika:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Send log file to Kettara support:</source>
        <translation>Pošaljite datoteku dnevnika podršci za Kettara:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Pošalji</translation>
    </message>
</context>
<context>
    <name>KtQuickFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file&apos;s name.</source>
        <translation>%1 je mapa: unesite naziv datoteke.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mapa %1 ne postoji.</translation>
    </message>
    <message>
        <source>%1 ends with a slash, so it names a folder: type a file&apos;s name.</source>
        <translation>%1 završava kosom crtom pa označava mapu: unesite naziv datoteke.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 je datoteka, a ne mapa.</translation>
    </message>
</context>
<context>
    <name>KtRemoveBackup</name>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? &lt;br&gt;&lt;br&gt;This operation can not be undone!</source>
        <translation>JESTE LI POTPUNO SIGURNI DA ŽELITE NASTAVITI? &lt;br&gt;&lt;br&gt;Ova se radnja ne može poništiti!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Confirm removing backup(s) on your Kettara.</source>
        <translation>Potvrdite uklanjanje sigurnosnih kopija na svojem uređaju Kettara.</translation>
    </message>
    <message>
        <source>Failed to delete the following backups:</source>
        <translation>Brisanje sljedećih sigurnosnih kopija nije uspjelo:</translation>
    </message>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Kopija bez naziva)</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>All selected backups erased successfully.</source>
        <translation>Sve odabrane sigurnosne kopije uspješno su izbrisane.</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>OTKAZANO</translation>
    </message>
    <message>
        <source>Action was cancelled on your device.</source>
        <translation>Radnja je otkazana na vašem uređaju.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>Failed to remove backup(s).</source>
        <translation>Uklanjanje sigurnosnih kopija nije uspjelo.</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Nedostaje SD kartica</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>SD kartica nije otkrivena.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Čitanje MicroSD kartice nije uspjelo!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>Čitanje MicroSD kartice nije uspjelo; kartica je možda oštećena ili nepravilno umetnuta.</translation>
    </message>
    <message>
        <source>Please choose which backups do you wish to erase:</source>
        <translation>Odaberite koje sigurnosne kopije želite izbrisati:</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Nisu pronađene sigurnosne kopije.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Učitavanje sigurnosnih kopija...</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Poništi odabir</translation>
    </message>
    <message numerus="yes">
        <source>Erase %2 of %1 backup(s)</source>
        <comment>number of backups listed</comment>
        <translation>
            <numerusform>Obriši %2 od %1 sigurnosne kopije</numerusform>
            <numerusform>Obriši %2 od %1 sigurnosne kopije</numerusform>
            <numerusform>Obriši %2 od %1 sigurnosnih kopija</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KtReplaceQuestion</name>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 već postoji. Želite li ga zamijeniti?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zamijeni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>KtRestore</name>
    <message>
        <source>SD Card</source>
        <translation>SD kartica</translation>
    </message>
    <message>
        <source>Restores your wallet data from an SD card. Before you restore, make sure your Kettara has an SD card inserted.</source>
        <translation>Vraća podatke novčanika sa SD kartice. Prije vraćanja provjerite je li u uređaj Kettara umetnuta SD kartica.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING:&lt;/b&gt; All data on your Kettara will be erased!</source>
        <translation>&lt;b&gt;UPOZORENJE:&lt;/b&gt; svi podaci na vašem uređaju Kettara bit će izbrisani!</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your wallet data from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Vraća podatke novčanika iz niza ispisanih QR kodova. Trebat će vam kamera ili fotografije stranica.</translation>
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
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Sakrij lozinku</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Prikaži lozinku</translation>
    </message>
    <message>
        <source>Caps lock is on</source>
        <translation>Caps Lock je uključen</translation>
    </message>
</context>
<context>
    <name>KtSettings</name>
    <message>
        <source>The settings file could not be made</source>
        <translation>Datoteku postavki nije moguće stvoriti</translation>
    </message>
    <message>
        <source>The settings file is read-only</source>
        <translation>Datoteka postavki samo je za čitanje</translation>
    </message>
    <message>
        <source>The device&apos;s identifier could not be read</source>
        <translation>Identifikator uređaja nije moguće pročitati</translation>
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
        <translation>Osnovni Ethereum tokeni</translation>
    </message>
    <message>
        <source>Ethereum Custom Tokens</source>
        <translation>Prilagođeni Ethereum tokeni</translation>
    </message>
    <message>
        <source>Ethereum Test Custom Tokens</source>
        <translation>Prilagođeni testni Ethereum tokeni</translation>
    </message>
    <message>
        <source>Polygon Custom Tokens</source>
        <translation>Prilagođeni Polygon tokeni</translation>
    </message>
    <message>
        <source>Polygon Test Custom Tokens</source>
        <translation>Prilagođeni testni Polygon tokeni</translation>
    </message>
    <message>
        <source>BNB Smart Chain Custom Tokens</source>
        <translation>Prilagođeni BNB Smart Chain tokeni</translation>
    </message>
    <message>
        <source>BNB Smart Chain Test Custom Tokens</source>
        <translation>Prilagođeni testni BNB Smart Chain tokeni</translation>
    </message>
    <message>
        <source>Huobi Custom Tokens</source>
        <translation>Prilagođeni Huobi tokeni</translation>
    </message>
    <message>
        <source>Huobi Test Custom Tokens</source>
        <translation>Prilagođeni testni Huobi tokeni</translation>
    </message>
    <message>
        <source>Fantom Custom Tokens</source>
        <translation>Prilagođeni Fantom tokeni</translation>
    </message>
    <message>
        <source>Fantom Test Custom Tokens</source>
        <translation>Prilagođeni testni Fantom tokeni</translation>
    </message>
    <message>
        <source>Cronos Custom Tokens</source>
        <translation>Prilagođeni Cronos tokeni</translation>
    </message>
    <message>
        <source>Cronos Test Custom Tokens</source>
        <translation>Prilagođeni testni Cronos tokeni</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Custom Tokens</source>
        <translation>Prilagođeni Avalanche C-Chain tokeni</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Test Custom Tokens</source>
        <translation>Prilagođeni testni Avalanche C-Chain tokeni</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Custom Tokens</source>
        <translation>Prilagođeni BNB Beacon Chain tokeni</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Test Custom Tokens</source>
        <translation>Prilagođeni testni BNB Beacon Chain tokeni</translation>
    </message>
    <message>
        <source>Cardano Custom Tokens</source>
        <translation>Prilagođeni Cardano tokeni</translation>
    </message>
    <message>
        <source>Cardano Test Custom Tokens</source>
        <translation>Prilagođeni testni Cardano tokeni</translation>
    </message>
    <message>
        <source>Solana Custom Tokens</source>
        <translation>Prilagođeni Solana tokeni</translation>
    </message>
    <message>
        <source>Solana Test Custom Tokens</source>
        <translation>Prilagođeni testni Solana tokeni</translation>
    </message>
    <message>
        <source>Velas Custom Tokens</source>
        <translation>Prilagođeni Velas tokeni</translation>
    </message>
    <message>
        <source>Velas Test Custom Tokens</source>
        <translation>Prilagođeni testni Velas tokeni</translation>
    </message>
    <message>
        <source>Velas Native Custom Tokens</source>
        <translation>Prilagođeni Velas Native tokeni</translation>
    </message>
    <message>
        <source>Velas Native Test Custom Tokens</source>
        <translation>Prilagođeni testni Velas Native tokeni</translation>
    </message>
    <message>
        <source>Tron Custom Tokens</source>
        <translation>Prilagođeni Tron tokeni</translation>
    </message>
    <message>
        <source>Tron Test Custom Tokens</source>
        <translation>Prilagođeni testni Tron tokeni</translation>
    </message>
    <message>
        <source>Custom Networks</source>
        <translation>Prilagođene mreže</translation>
    </message>
    <message>
        <source>Custom Networks Tokens</source>
        <translation>Tokeni prilagođenih mreža</translation>
    </message>
    <message>
        <source>Type here to search currencies...</source>
        <translation>Upišite ovdje za pretraživanje valuta...</translation>
    </message>
    <message>
        <source>You must disable %1 tokens first!</source>
        <translation>Najprije morate onemogućiti tokene %1!</translation>
    </message>
</context>
<context>
    <name>KtTransactions</name>
    <message>
        <source> - rate limit reached!</source>
        <translation> - dosegnuto ograničenje zahtjeva!</translation>
    </message>
</context>
<context>
    <name>KtUpdateFirmware</name>
    <message>
        <source>Current device firmware: %1</source>
        <translation>Trenutačni firmware uređaja: %1</translation>
    </message>
    <message>
        <source>Check for firmware update</source>
        <translation>Provjeri ažuriranje firmwarea</translation>
    </message>
</context>
<context>
    <name>KtUpdateSoftware</name>
    <message>
        <source>Current application version: %1</source>
        <translation>Trenutačna verzija aplikacije: %1</translation>
    </message>
    <message>
        <source>Check for software update</source>
        <translation>Provjeri ažuriranje softvera</translation>
    </message>
</context>
<context>
    <name>KtValue</name>
    <message>
        <source>Illegal multiplier</source>
        <translation>Neispravan množitelj</translation>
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
        <translation>Stvorite, ažurirajte ili uklonite uređaj Kettara samo za pregled.&lt;br&gt;&lt;br&gt;Ova mogućnost omogućuje vam pregled svih novčanika kriptovaluta bez povezivanja stvarnog uređaja Kettara (s ograničenom funkcionalnošću - pogledajte u nastavku).&lt;br&gt;&lt;br&gt;Kopirat će se samo javne adrese novčanika. Privatni ključevi ostat će sigurno na vašem uređaju Kettara.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Pročitajte više</translation>
    </message>
    <message>
        <source>View only mode features:</source>
        <translation>Značajke načina samo za pregled:</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portfelj</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Dostupno</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nedostupno</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Primi</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupi</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Zamijeni</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>Moji NFT-ovi</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Samo pregled</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Dodaj novčanik</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Update View only device</source>
        <translation>Ažuriraj uređaj samo za pregled</translation>
    </message>
    <message>
        <source>Create View only device</source>
        <translation>Stvori uređaj samo za pregled</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova lozinka</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Unesite novu lozinku za uređaj samo za pregled. Ta će se lozinka koristiti za otključavanje uređaja samo za pregled.</translation>
    </message>
    <message>
        <source>Remove View only device</source>
        <translation>Ukloni uređaj samo za pregled</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Error removing View only device. Error code: %1</source>
        <translation>Pogreška pri uklanjanju uređaja samo za pregled. Kôd pogreške: %1</translation>
    </message>
    <message>
        <source>Device removed</source>
        <translation>Uređaj uklonjen</translation>
    </message>
    <message>
        <source>View only device was removed.</source>
        <translation>Uređaj samo za pregled je uklonjen.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>UPOZORENJE</translation>
    </message>
    <message>
        <source>You are sure you want to remove View only device?</source>
        <translation>Jeste li sigurni da želite ukloniti uređaj samo za pregled?</translation>
    </message>
</context>
<context>
    <name>KtWarningWindow</name>
    <message>
        <source>You must enable Advanced mode to use this feature.</source>
        <translation>Za korištenje ove značajke morate omogućiti napredni način.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Otvori preference</translation>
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
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Enter your global PIN on selected device</source>
        <translation>Unesite globalni PIN na odabranom uređaju</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>UPOZORENJE</translation>
    </message>
    <message>
        <source>There&apos;s another global password already stored. Do you want to replace it with currently entered password?</source>
        <translation>Već je pohranjena druga globalna lozinka. Želite li je zamijeniti upravo unesenom lozinkom?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zamijeni</translation>
    </message>
    <message>
        <source>Incorrect password or PIN</source>
        <translation>Pogrešna lozinka ili PIN</translation>
    </message>
    <message>
        <source>Either your global password or global PIN was incorrect, please try again</source>
        <translation>Globalna lozinka ili globalni PIN nisu točni, pokušajte ponovno</translation>
    </message>
    <message>
        <source>Choose device</source>
        <translation>Odaberite uređaj</translation>
    </message>
    <message>
        <source>Welcome to your Kettara</source>
        <translation>Dobro došli u svoj Kettara</translation>
    </message>
    <message>
        <source>Biometry available</source>
        <translation>Biometrija dostupna</translation>
    </message>
    <message>
        <source>Enter your global password</source>
        <translation>Unesite globalnu lozinku</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Nije odabran nijedan uređaj</translation>
    </message>
    <message>
        <source>No device key in this build: it cannot open a device</source>
        <translation>U ovoj verziji nema ključa uređaja: ne može otvoriti uređaj</translation>
    </message>
    <message>
        <source>No device detected</source>
        <translation>Nije otkriven nijedan uređaj</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Način samo za pregled</translation>
    </message>
    <message>
        <source>Device %1 connected %2</source>
        <translation>Uređaj %1 povezan %2</translation>
    </message>
    <message>
        <source>Initialize new device?</source>
        <translation>Inicijalizirati novi uređaj?</translation>
    </message>
    <message>
        <source>New device connected, would you like to initialize it now? &lt;br&gt;This will lock the current wallet</source>
        <translation>Povezan je novi uređaj, želite li ga sada inicijalizirati? &lt;br&gt;Time će se zaključati trenutačni novčanik</translation>
    </message>
    <message>
        <source>Wallets Are For Pocket Money.</source>
        <translation>Novčanici su za džeparac.</translation>
    </message>
    <message>
        <source>Kettara Is For Safe Keeping.</source>
        <translation>Kettara je za sigurno čuvanje.</translation>
    </message>
    <message>
        <source>Learn more about Kettara and the security we use to keep your tokens and coins safe.</source>
        <translation>Saznajte više o uređaju Kettara i sigurnosti kojom štitimo vaše tokene i kovanice.</translation>
    </message>
    <message>
        <source>Stay chill.</source>
        <translation>Opustite se.</translation>
    </message>
    <message>
        <source>To the moon.</source>
        <translation>Do Mjeseca.</translation>
    </message>
    <message>
        <source>I&apos;m keeping your NFTs.</source>
        <translation>Čuvam vaše NFT-ove.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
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
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1. They apply until the program ends; saving is tried again at the next change.</source>
        <translation>Vaše postavke nije bilo moguće spremiti: %1. Vrijede do zatvaranja programa; spremanje će se ponovno pokušati pri sljedećoj promjeni.</translation>
    </message>
    <message>
        <source>Printing to the file has failed.</source>
        <translation>Ispis u datoteku nije uspio.</translation>
    </message>
    <message>
        <source>The device has detected a corrupted wallet. This is a serious issue that will require you to restore from a backup. Please contact support.</source>
        <translation>Uređaj je otkrio oštećeni novčanik. To je ozbiljan problem koji zahtijeva vraćanje iz sigurnosne kopije. Obratite se podršci.</translation>
    </message>
    <message>
        <source>There was an issue reading the wallets, please contact support with this message: %1</source>
        <translation>Došlo je do problema pri čitanju novčanika, obratite se podršci s ovom porukom: %1</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>POGREŠKA TEME</translation>
    </message>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>Odabrana tema &apos;%1&apos; nije pronađena. Vraća se zadana tema.</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3. Reverting to default theme</source>
        <translation>Tema &apos;%1&apos; sadrži pogrešku vrste %2 u svojstvu %3. Vraća se zadana tema</translation>
    </message>
    <message>
        <source>Your settings could not be read, so the program started with its default settings. The old settings file is kept, unchanged, as %1</source>
        <translation>Vaše postavke nije bilo moguće pročitati pa je program pokrenut sa zadanim postavkama. Stara datoteka postavki sačuvana je nepromijenjena kao %1</translation>
    </message>
</context>
<context>
    <name>MobileInput</name>
    <message>
        <source>Error: %1</source>
        <translation>Pogreška: %1</translation>
    </message>
</context>
<context>
    <name>NFTItem</name>
    <message>
        <source>%1 network</source>
        <translation>Mreža %1</translation>
    </message>
</context>
<context>
    <name>NeverShowAgainSwitch</name>
    <message>
        <source>Never show again</source>
        <translation>Ne prikazuj ponovno</translation>
    </message>
</context>
<context>
    <name>PopupAddMissingTokens</name>
    <message>
        <source>There was an error adding custom token definitions. No definitions were added.</source>
        <translation>Došlo je do pogreške pri dodavanju definicija prilagođenih tokena. Nijedna definicija nije dodana.</translation>
    </message>
    <message>
        <source>All selected custom token definitions were added.</source>
        <translation>Sve odabrane definicije prilagođenih tokena su dodane.</translation>
    </message>
    <message>
        <source>Added custom token definitions for </source>
        <translation>Dodane su definicije prilagođenih tokena za </translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source> Other token definitions could not be added.</source>
        <translation> Ostale definicije tokena nije bilo moguće dodati.</translation>
    </message>
    <message>
        <source>Error while adding custom token definitions.</source>
        <translation>Pogreška pri dodavanju definicija prilagođenih tokena.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definicije prilagođenih tokena</translation>
    </message>
    <message>
        <source>Auto detected tokens</source>
        <translation>Automatski otkriveni tokeni</translation>
    </message>
    <message>
        <source>The following supported custom token definitions were found:</source>
        <translation>Pronađene su sljedeće podržane definicije prilagođenih tokena:</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>Dodaj odabrano</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>PopupCopyToType</name>
    <message>
        <source>Select target network</source>
        <translation>Odaberite odredišnu mrežu</translation>
    </message>
    <message>
        <source>New %1 wallet will be created with the same password, pin and private key.</source>
        <translation>Stvorit će se novi %1 novčanik s istom lozinkom, PIN-om i privatnim ključem.</translation>
    </message>
    <message>
        <source>%2 (%1) wallet with this address already exists!</source>
        <translation>%2 (%1) novčanik s ovom adresom već postoji!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Confirm wallet copy on your Kettara!</source>
        <translation>Potvrdite kopiranje novčanika na svojem uređaju Kettara!</translation>
    </message>
    <message>
        <source>Copy %1 wallet</source>
        <translation>Kopiraj %1 novčanik</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To network</source>
        <translation>Na mrežu</translation>
    </message>
    <message>
        <source>Current wallet password:</source>
        <translation>Trenutačna lozinka novčanika:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>Wallet successfully copied.</source>
        <translation>Novčanik je uspješno kopiran.</translation>
    </message>
</context>
<context>
    <name>PopupCurrencySelect</name>
    <message>
        <source>Select currency first to continue.</source>
        <translation>Za nastavak najprije odaberite valutu.</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Odaberite valutu</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>MREŽA</translation>
    </message>
    <message>
        <source>You do not have any wallets at the moment.
Please create a wallet first.</source>
        <translation>Trenutačno nemate nijedan novčanik.
Najprije stvorite novčanik.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
</context>
<context>
    <name>PopupDReps</name>
    <message>
        <source>Copied!</source>
        <translation>Kopirano!</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <translation>Kopiraj ID</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>Pojedinosti o DRep-u</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivan</translation>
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
        <translation>Moć glasa</translation>
    </message>
    <message>
        <source>Objectives</source>
        <translation>Ciljevi</translation>
    </message>
    <message>
        <source>Motivations</source>
        <translation>Motivi</translation>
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
        <translation>Zatvori</translation>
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
        <translation>Uredi naziv novčanika</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adresa: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ažuriraj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>PopupExchangeSelect</name>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>Exchange %1 to %2</source>
        <translation>Zamijeni %1 u %2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalje</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Trgovanje</translation>
    </message>
    <message>
        <source>Loading trading data, please wait!</source>
        <translation>Učitavanje podataka o trgovanju, pričekajte!</translation>
    </message>
    <message>
        <source>No trading options available!</source>
        <translation>Nema dostupnih mogućnosti trgovanja!</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange pairs, please try again later.</source>
        <translation>Došlo je do pogreške pri dohvaćanju parova zamjene, pokušajte ponovno kasnije.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupi</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>Nema dostupnih ponuda za kupnju %1.</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Zamijeni</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>Nemate dovoljno %1 u ovom novčaniku da biste ga koristili kao izvor.</translation>
    </message>
    <message>
        <source>Unavailable in View only mode.</source>
        <translation>Nije dostupno u načinu samo za pregled.</translation>
    </message>
    <message>
        <source>There are no exchange pairs available for %1.</source>
        <translation>Nema dostupnih parova zamjene za %1.</translation>
    </message>
    <message>
        <source>Converting from:</source>
        <translation>Pretvaranje iz:</translation>
    </message>
    <message>
        <source>Buying with:</source>
        <translation>Kupnja s:</translation>
    </message>
    <message>
        <source>Converting to:</source>
        <translation>Pretvaranje u:</translation>
    </message>
    <message>
        <source>Crypto currency to buy:</source>
        <translation>Kriptovaluta za kupnju:</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>MREŽA</translation>
    </message>
    <message>
        <source>Available exchanges and rates for 1.0 %1:</source>
        <translation>Dostupne mjenjačnice i tečajevi za 1.0 %1:</translation>
    </message>
    <message>
        <source>Please select a target currency.</source>
        <translation>Odaberite ciljnu valutu.</translation>
    </message>
    <message>
        <source>(%1 not available, showing calculated value)</source>
        <translation>(%1 nije dostupno, prikazuje se izračunata vrijednost)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FIKSNO</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>PROMJENJIVO</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Terms&amp;amp;Conditions&lt;/a&gt;&lt;br&gt;and I understand that Kettara is in no way liable.</source>
        <translation>Pročitao/la sam i razumijem &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Uvjete i odredbe&lt;/a&gt; usluge %1&lt;br&gt;i razumijem da Kettara ni na koji način nije odgovoran.</translation>
    </message>
    <message>
        <source>You can not trade this currency at the moment!</source>
        <translation>Ovom valutom trenutačno ne možete trgovati!</translation>
    </message>
    <message>
        <source>You must agree to the terms and understand that Kettara is in no way liable.</source>
        <translation>Morate prihvatiti uvjete i razumjeti da Kettara ni na koji način nije odgovoran.</translation>
    </message>
    <message>
        <source>Please select an exchange rate.</source>
        <translation>Odaberite tečaj.</translation>
    </message>
</context>
<context>
    <name>PopupExportSettings</name>
    <message>
        <source>Export settings</source>
        <translation>Izvezi postavke</translation>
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
        <translation>Ispiši</translation>
    </message>
</context>
<context>
    <name>PopupExportWalletsMobile</name>
    <message>
        <source>Export all wallets</source>
        <translation>Izvezi sve novčanike</translation>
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
        <translation>Popravi Byron stanje</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to Shelley address of your wallet.</source>
        <translation>U ulazima vrste Byron nalazi se %1 ADA - taj se iznos ne uračunava u nagrade za delegiranje. To možete popraviti slanjem svih sredstava na Shelley adresu svojeg novčanika.</translation>
    </message>
    <message>
        <source>Do you want to fix this? </source>
        <translation>Želite li to popraviti? </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Popravi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>PopupFooter</name>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>PopupImportChoice</name>
    <message>
        <source>Import</source>
        <translation>Uvezi</translation>
    </message>
    <message>
        <source>Raw import</source>
        <translation>Izravni uvoz</translation>
    </message>
    <message>
        <source>Transfer import</source>
        <translation>Uvoz prijenosom</translation>
    </message>
    <message>
        <source>An unsecured wallet will leave you exposed to hackers, but is useful if you still need to do a few final transactions with an unsecure wallet without using other software.</source>
        <translation>Nezaštićeni novčanik izlaže vas hakerima, ali koristan je ako još trebate obaviti nekoliko posljednjih transakcija s nesigurnim novčanikom bez korištenja drugog softvera.</translation>
    </message>
    <message>
        <source>The best choice for most users. Transfer your funds from an existing wallet to a newly generated wallet private key that has never left your Kettara. </source>
        <translation>Najbolji izbor za većinu korisnika. Prenesite sredstva iz postojećeg novčanika na novi generirani privatni ključ koji nikada nije napustio vaš Kettara. </translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>UVEZI</translation>
    </message>
    <message>
        <source>TRANSFER</source>
        <translation>PRENESI</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>PopupNFT</name>
    <message>
        <source>NFT %1 details</source>
        <translation>Pojedinosti NFT-a %1</translation>
    </message>
    <message>
        <source>collection</source>
        <translation>kolekcija</translation>
    </message>
    <message>
        <source>token</source>
        <translation>token</translation>
    </message>
    <message>
        <source>Network: %1</source>
        <translation>Mreža: %1</translation>
    </message>
    <message>
        <source>Wallet: </source>
        <translation>Novčanik: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Naziv novčanika: </translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Naziv kolekcije: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID kolekcije: </translation>
    </message>
    <message>
        <source>No details available.</source>
        <translation>Pojedinosti nisu dostupne.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Nije dostupno u načinu samo za pregled</translation>
    </message>
    <message>
        <source>No funds available for this transaction or wallet not loaded yet.</source>
        <translation>Nema dostupnih sredstava za ovu transakciju ili novčanik još nije učitan.</translation>
    </message>
    <message>
        <source>Details provided by</source>
        <translation>Pojedinosti pruža</translation>
    </message>
</context>
<context>
    <name>PopupNewGlobalPin</name>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Lozinke se ne podudaraju!</translation>
    </message>
    <message>
        <source>Changing global PIN</source>
        <translation>Promjena globalnog PIN-a</translation>
    </message>
    <message>
        <source>Setting global PIN/Password</source>
        <translation>Postavljanje globalnog PIN-a/lozinke</translation>
    </message>
    <message>
        <source>Please enter the old and new global Pins on your Kettara.</source>
        <translation>Unesite stari i novi globalni PIN na svojem uređaju Kettara.</translation>
    </message>
    <message>
        <source>Please enter the global PIN on your Kettara.</source>
        <translation>Unesite globalni PIN na svojem uređaju Kettara.</translation>
    </message>
    <message>
        <source>Old global password:</source>
        <translation>Stara globalna lozinka:</translation>
    </message>
    <message>
        <source>New global password:</source>
        <translation>Nova globalna lozinka:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Global password:</source>
        <translation>Globalna lozinka:</translation>
    </message>
    <message>
        <source>Confirm new global password:</source>
        <translation>Potvrdite novu globalnu lozinku:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Potvrdite lozinku:</translation>
    </message>
    <message>
        <source>Confirm global password:</source>
        <translation>Potvrdite globalnu lozinku:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspjeh</translation>
    </message>
    <message>
        <source>Global PIN and password changed successfully.</source>
        <translation>Globalni PIN i lozinka uspješno su promijenjeni.</translation>
    </message>
</context>
<context>
    <name>PopupNewPassword</name>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Lozinke se ne podudaraju!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Please enter the old and new Wallet PINs on your Kettara.</source>
        <translation>Unesite stari i novi PIN novčanika na svojem uređaju Kettara.</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Lozinka i PIN novčanika nisu obavezni, ali se snažno preporučuju radi dodatne sigurnosti!</translation>
    </message>
    <message>
        <source>Old wallet password:</source>
        <translation>Stara lozinka novčanika:</translation>
    </message>
    <message>
        <source>New wallet password:</source>
        <translation>Nova lozinka novčanika:</translation>
    </message>
    <message>
        <source>Confirm new wallet password:</source>
        <translation>Potvrdite novu lozinku novčanika:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Wallet password changed successfully for:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Lozinka novčanika uspješno je promijenjena za:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>PopupNewWallet</name>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Ova funkcija nije dostupna u načinu samo za pregled!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release. Please migrate your private keys to another wallet. &lt;br&gt;&lt;br&gt;More details available </source>
        <translation>Kettara ukida podršku za EOS i uklonit će je u sljedećem izdanju. Prenesite svoje privatne ključeve u drugi novčanik. &lt;br&gt;&lt;br&gt;Više pojedinosti dostupno je </translation>
    </message>
    <message>
        <source>here</source>
        <translation>ovdje</translation>
    </message>
    <message>
        <source>Select currency first.</source>
        <translation>Najprije odaberite valutu.</translation>
    </message>
    <message>
        <source>Please enter a valid private key</source>
        <translation>Unesite valjan privatni ključ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Najprije morate omogućiti napredni način u &quot;Postavke/Postavke aplikacije/Preference&quot;!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Otvori postavke</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Lozinke se ne podudaraju!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Enter a Wallet PIN on the device that will be used for this new wallet.</source>
        <translation>Na uređaju unesite PIN novčanika koji će se koristiti za ovaj novi novčanik.</translation>
    </message>
    <message>
        <source>Wallet created!</source>
        <translation>Novčanik je stvoren!</translation>
    </message>
    <message>
        <source>Keep your wallet password and PIN secure and memorable! Losing them means losing access to your assets permanently!</source>
        <translation>Čuvajte lozinku i PIN novčanika na sigurnom i zapamtite ih! Njihov gubitak znači trajni gubitak pristupa vašoj imovini!</translation>
    </message>
    <message>
        <source>We advise you to verify your wallet password/PIN before proceeding.</source>
        <translation>Savjetujemo vam da prije nastavka provjerite lozinku/PIN novčanika.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Provjeri novčanik</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Završi</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Lozinka novčanika</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Unesite lozinku kako biste provjerili jesu li lozinka i PIN novčanika točni.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: </source>
        <translation>Adresa novčanika: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Naziv novčanika: </translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Unesite PIN novčanika na svojem uređaju Kettara kako biste provjerili lozinku i PIN novčanika.</translation>
    </message>
    <message>
        <source>Import %1 private key</source>
        <translation>Uvezi %1 privatni ključ</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Stvori novi novčanik</translation>
    </message>
    <message>
        <source>Create new %1 wallet</source>
        <translation>Stvori novi %1 novčanik</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Lozinka i PIN novčanika nisu obavezni, ali se snažno preporučuju radi dodatne sigurnosti!</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Privatni ključ:</translation>
    </message>
    <message>
        <source>Wallet description:</source>
        <translation>Opis novčanika:</translation>
    </message>
    <message>
        <source>eg. &apos;My favourite wallet&apos;</source>
        <translation>npr. &apos;Moj omiljeni novčanik&apos;</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Lozinka novčanika:</translation>
    </message>
    <message>
        <source>Repeat wallet password:</source>
        <translation>Ponovite lozinku novčanika:</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Napredne mogućnosti</translation>
    </message>
    <message>
        <source>Import wallet</source>
        <translation>Uvezi novčanik</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Stvori</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet password are correct.</source>
        <translation>I PIN i lozinka novčanika su točni.</translation>
    </message>
</context>
<context>
    <name>PopupPasswordGeneric</name>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
</context>
<context>
    <name>PopupPlaceholder</name>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>PopupReceive</name>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!</source>
        <translation>OVO JE KETTARA BOUNTY NOVČANIK. NE ŠALJITE SREDSTVA NA OVU ADRESU!</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: %1</source>
        <translation>OVO JE KETTARA BOUNTY NOVČANIK. NE ŠALJITE SREDSTVA NA OVU ADRESU: %1</translation>
    </message>
    <message>
        <source>Select Shelley type address if you plan to stake %1!</source>
        <translation>Odaberite adresu vrste Shelley ako planirate staking za %1!</translation>
    </message>
    <message>
        <source>Please make sure you receive funds on the &lt;br&gt;%1 network!</source>
        <translation>Provjerite primate li sredstva na &lt;br&gt;mreži %1!</translation>
    </message>
    <message>
        <source>Only %1 NFTs are natively supported!</source>
        <translation>Izvorno su podržani samo %1 NFT-ovi!</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>Pokušavate kopirati adresu Kettara bounty novčanika. NE biste trebali slati sredstva na ovu adresu!</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>KOPIRANO!</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Lozinka novčanika</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Unesite lozinku kako biste provjerili jesu li lozinka i PIN novčanika točni.</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Provjeri novčanik</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Unesite PIN novčanika na svojem uređaju Kettara kako biste provjerili lozinku i PIN novčanika.</translation>
    </message>
    <message>
        <source>Please make sure you send funds to %1 network!</source>
        <translation>Provjerite šaljete li sredstva na mrežu %1!</translation>
    </message>
    <message>
        <source>Please send me</source>
        <translation>Molim pošaljite mi</translation>
    </message>
    <message>
        <source>To my address</source>
        <translation>Na moju adresu</translation>
    </message>
    <message>
        <source>The picture could not be made</source>
        <translation>Sliku nije bilo moguće izraditi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Couldn&apos;t write to file: </source>
        <translation>Nije moguće pisati u datoteku: </translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Primi</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Wallet name: %1</source>
        <translation>Naziv novčanika: %1</translation>
    </message>
    <message>
        <source>Wallet address:</source>
        <translation>Adresa novčanika:</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>OVO JE KETTARA BOUNTY NOVČANIK. NE ŠALJITE SREDSTVA NA OVU ADRESU: </translation>
    </message>
    <message>
        <source>COPY ADDRESS</source>
        <translation>KOPIRAJ ADRESU</translation>
    </message>
    <message>
        <source>Confirm addresses on your Kettara</source>
        <translation>Potvrdite adrese na svojem uređaju Kettara</translation>
    </message>
    <message>
        <source>Click here to verify addresses on your Kettara</source>
        <translation>Kliknite ovdje za provjeru adresa na svojem uređaju Kettara</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>Vrsta adrese:</translation>
    </message>
    <message>
        <source>As a good practice, we recommend you to verify wallet before receiving funds.</source>
        <translation>Kao dobru praksu preporučujemo da provjerite novčanik prije primanja sredstava.</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Nije dostupno u načinu samo za pregled</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Ispiši</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Please choose a destination</source>
        <translation>Odaberite odredište</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>Slikovne datoteke (*.png)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Spremi sliku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>%1 on %2 network</source>
        <translation>%1 na mreži %2</translation>
    </message>
    <message>
        <source>To this address:</source>
        <translation>Na ovu adresu:</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>I PIN i lozinka novčanika su točni.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
</context>
<context>
    <name>PopupRestoreQR</name>
    <message>
        <source>WARNING</source>
        <translation>UPOZORENJE</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>Jeste li sigurni da želite vratiti uređaj?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</source>
        <translation>OVO ĆE IZBRISATI SVE PODATKE NA VAŠEM UREĐAJU KETTARA!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Confirm restoration on your Kettara.</source>
        <translation>Potvrdite vraćanje na svojem uređaju Kettara.</translation>
    </message>
    <message>
        <source>Restore your KETTARA</source>
        <translation>Vratite svoj KETTARA</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Priključite web-kameru na računalo. Napomena: nakon priključivanja web-kamere možda ćete morati ponovno pokrenuti aplikaciju Kettara.</translation>
    </message>
    <message>
        <source>MISSING PARTS:</source>
        <translation>DIJELOVI KOJI NEDOSTAJU:</translation>
    </message>
    <message>
        <source>SUCCESSFULLY IMPORTED %1/%2</source>
        <translation>USPJEŠNO UVEZENO %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Skenirajte ili uvezite barem jednu sliku za prikaz dijelova koji nedostaju.</translation>
    </message>
    <message>
        <source>You have scanned all backup parts. You can now click restore!</source>
        <translation>Skenirali ste sve dijelove sigurnosne kopije. Sada možete kliknuti Vrati!</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Morate skenirati sve dijelove. Ovaj još nedostaje.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>USPJEŠNO VRAĆANJE</translation>
    </message>
    <message>
        <source>Your Kettara was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Vaš Kettara uspješno je vraćen iz sigurnosne kopije.&lt;br&gt;&lt;br&gt;Obavezno &lt;b&gt;koristite lozinke i PIN-ove kakvi su bili u trenutku izrade sigurnosne kopije&lt;/b&gt; korištene za ovo vraćanje.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Uvezi sliku</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Odaberite datoteku koja sadrži QR kodove</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Slikovne datoteke (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
</context>
<context>
    <name>PopupRestoreSD</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Kopija bez naziva)</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>UPOZORENJE</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>Jeste li sigurni da želite vratiti uređaj?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</source>
        <translation>OVO ĆE IZBRISATI SVE PODATKE NA VAŠEM UREĐAJU KETTARA!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Confirm restoration on your Kettara.</source>
        <translation>Potvrdite vraćanje na svojem uređaju Kettara.</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Nedostaje SD kartica</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>SD kartica nije otkrivena.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Čitanje MicroSD kartice nije uspjelo!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>Čitanje MicroSD kartice nije uspjelo; kartica je možda oštećena ili nepravilno umetnuta.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>USPJEŠNO VRAĆANJE</translation>
    </message>
    <message>
        <source>Your Kettara was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Vaš Kettara uspješno je vraćen iz sigurnosne kopije.&lt;br&gt;&lt;br&gt;Obavezno &lt;b&gt;koristite lozinke i PIN-ove kakvi su bili u trenutku izrade sigurnosne kopije&lt;/b&gt; korištene za ovo vraćanje.</translation>
    </message>
    <message>
        <source>Restore your Kettara</source>
        <translation>Vratite svoj Kettara</translation>
    </message>
    <message>
        <source>No backups found on MicroSD.</source>
        <translation>Na MicroSD kartici nisu pronađene sigurnosne kopije.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Učitavanje sigurnosnih kopija...</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Select backup first!</source>
        <translation>Najprije odaberite sigurnosnu kopiju!</translation>
    </message>
</context>
<context>
    <name>PopupSaveQR</name>
    <message>
        <source>Backup name</source>
        <translation>Naziv sigurnosne kopije</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Odaberite naziv za sigurnosnu kopiju</translation>
    </message>
    <message>
        <source>Backup your Kettara</source>
        <translation>Sigurnosna kopija uređaja Kettara</translation>
    </message>
    <message>
        <source>Where do you want to store generated QR codes?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Warning: any existing files will be overwritten!</source>
        <translation>Gdje želite spremiti generirane QR kodove?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Upozorenje: sve postojeće datoteke bit će prebrisane!</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Ispiši</translation>
    </message>
    <message>
        <source>Image(s)</source>
        <translation>Slike</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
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
        <translation>Napojnica za transakciju</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Naknada za transakciju</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Ova funkcija nije dostupna u načinu samo za pregled!</translation>
    </message>
    <message>
        <source>You must update the device firmware to use this function!</source>
        <translation>Za korištenje ove funkcije morate ažurirati firmware uređaja!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>Failed to obtain unspent transactions from the server, are you connected to the internet?</source>
        <translation>Neutrošene transakcije nisu dohvaćene s poslužitelja; jeste li povezani s internetom?</translation>
    </message>
    <message>
        <source>Address contains whitespaces!</source>
        <translation>Adresa sadrži razmake!</translation>
    </message>
    <message>
        <source>Click here to remove whitespaces!</source>
        <translation>Kliknite ovdje za uklanjanje razmaka!</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>Pošalji %1</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FIKSNO</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>PROMJENJIVO</translation>
    </message>
    <message>
        <source>Token ID: %1 (%2)</source>
        <translation>ID tokena: %1 (%2)</translation>
    </message>
    <message>
        <source>Token ID: %1</source>
        <translation>ID tokena: %1</translation>
    </message>
    <message>
        <source>To pool name: 
%1</source>
        <translation>Poolu s nazivom: 
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>Poolu s ID-om:
%1</translation>
    </message>
    <message>
        <source>From (%1)</source>
        <translation>Od (%1)</translation>
    </message>
    <message>
        <source>Please use valid %1 address here!</source>
        <translation>Ovdje upotrijebite valjanu %1 adresu!</translation>
    </message>
    <message>
        <source>eg. %1</source>
        <translation>npr. %1</translation>
    </message>
    <message>
        <source>Target wallet</source>
        <translation>Ciljni novčanik</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Dodaj novi novčanik</translation>
    </message>
    <message>
        <source>Return address</source>
        <translation>Adresa za ostatak</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Iznos</translation>
    </message>
    <message>
        <source>Minimum amount: %1 %2</source>
        <translation>Najmanji iznos: %1 %2</translation>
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
        <translation>Odredišna adresa ne podržava ovu značajku.</translation>
    </message>
    <message>
        <source>eg. &apos;My Transaction #512&apos;</source>
        <translation>npr. &apos;Moja transakcija #512&apos;</translation>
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
        <translation>Gas limit</translation>
    </message>
    <message>
        <source>WARNING: Network fee fetch failed, you will have to manually specify a transaction fee.</source>
        <translation>UPOZORENJE: dohvaćanje mrežne naknade nije uspjelo, naknadu za transakciju morat ćete navesti ručno.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Povrat</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Loading live rate...</source>
        <translation>Učitavanje trenutačnog tečaja...</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Ovaj iznos je previsok za ovaj par zamjene.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange rates, please try again later. If this happens again please submit a bug report mentioning the following error: %1</source>
        <translation>Došlo je do pogreške pri dohvaćanju tečajeva, pokušajte ponovno kasnije. Ako se to ponovi, pošaljite prijavu pogreške s navedenom pogreškom: %1</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Napredne mogućnosti</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Najprije morate omogućiti napredni način u &quot;Postavke/Postavke aplikacije/Preference&quot;!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Otvori postavke</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Ručni način</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Uključite napredni način za korištenje ove značajke.</translation>
    </message>
    <message>
        <source>Change amount</source>
        <translation>Promijeni iznos</translation>
    </message>
    <message>
        <source>Use rewards</source>
        <translation>Koristi nagrade</translation>
    </message>
    <message>
        <source>Include staking rewards in transaction.</source>
        <translation>Uključi nagrade za staking u transakciju.</translation>
    </message>
    <message>
        <source>You have no staking rewards at the moment.</source>
        <translation>Trenutačno nemate nagrada za staking.</translation>
    </message>
    <message>
        <source>You must engage in on-chain governance.</source>
        <translation>Morate sudjelovati u on-chain upravljanju.</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Isplati</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Set TTL to</source>
        <translation>Postavi TTL na</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuta</translation>
    </message>
    <message>
        <source>Use different return address</source>
        <translation>Koristi drugu adresu za ostatak</translation>
    </message>
    <message>
        <source>Checking transaction...</source>
        <translation>Provjera transakcije...</translation>
    </message>
    <message>
        <source>Fetching the network&apos;s gas prices…</source>
        <translation>Dohvaćanje cijena gasa mreže…</translation>
    </message>
    <message>
        <source>Fetching the network&apos;s fees…</source>
        <translation>Dohvaćanje mrežnih naknada…</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices have come. Your price stays the fee unless you &lt;a href=&quot;levels&quot;&gt;choose one of them&lt;/a&gt;.</source>
        <translation>Cijene gasa mreže su stigle. Vaša cijena ostaje naknada, osim ako &lt;a href=&quot;levels&quot;&gt;ne odaberete jednu od njih&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The network&apos;s fees have come. Your fee stays unless you &lt;a href=&quot;levels&quot;&gt;choose one of them&lt;/a&gt;.</source>
        <translation>Mrežne naknade su stigle. Vaša naknada ostaje, osim ako &lt;a href=&quot;levels&quot;&gt;ne odaberete jednu od njih&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices have changed: %1 instead of %2.</source>
        <translation>Cijene gasa mreže su se promijenile: %1 umjesto %2.</translation>
    </message>
    <message>
        <source>The network&apos;s fees have changed: %1 instead of %2.</source>
        <translation>Mrežne naknade su se promijenile: %1 umjesto %2.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices all lie below what a replacement must pay: the speed-up pays the least it can, %1.</source>
        <translation>Sve cijene plina mreže niže su od onoga što zamjena mora platiti: ubrzanje plaća najmanje što može, %1.</translation>
    </message>
    <message>
        <source>The network&apos;s fees all lie below what a replacement must pay: the speed-up pays the least it can, %1.</source>
        <translation>Sve naknade mreže niže su od onoga što zamjena mora platiti: ubrzanje plaća najmanje što može, %1.</translation>
    </message>
</context>
<context>
    <name>PopupSendFileToSupport</name>
    <message>
        <source>Nothing has been logged in this run yet.</source>
        <translation>U ovom pokretanju još ništa nije zabilježeno.</translation>
    </message>
    <message>
        <source>The file %1 (%2 KB) is sent with your ticket number and description.</source>
        <translation>Datoteka %1 (%2 KB) šalje se s brojem vaše prijave i opisom.</translation>
    </message>
    <message>
        <source>If you don&apos;t have a ticket number, contact support first.</source>
        <translation>Ako nemate broj prijave, najprije se obratite podršci.</translation>
    </message>
    <message>
        <source>Corrupted log file.</source>
        <translation>Oštećena datoteka dnevnika.</translation>
    </message>
    <message>
        <source>Error submitting log file.</source>
        <translation>Pogreška pri slanju datoteke dnevnika.</translation>
    </message>
    <message>
        <source>Error submitting log. File is too long. Please use external file hosting provider.</source>
        <translation>Pogreška pri slanju dnevnika. Datoteka je preduga. Upotrijebite vanjsku uslugu za smještaj datoteka.</translation>
    </message>
    <message>
        <source>Unknown error. Please try again later.</source>
        <translation>Nepoznata pogreška. Pokušajte ponovno kasnije.</translation>
    </message>
    <message>
        <source>Click here to open your ticket</source>
        <translation>Kliknite ovdje za otvaranje svoje prijave</translation>
    </message>
    <message>
        <source>Ticket number not found.</source>
        <translation>Broj prijave nije pronađen.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Your log was submitted successfully.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Vaš dnevnik uspješno je poslan.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Submit log file</source>
        <translation>Pošalji datoteku dnevnika</translation>
    </message>
    <message>
        <source>This form will submit your debug logs to the Kettara support. Only do this if requested by the support team!</source>
        <translation>Ovaj obrazac šalje vaše dnevnike otklanjanja pogrešaka podršci za Kettara. Učinite to samo ako to zatraži tim podrške!</translation>
    </message>
    <message>
        <source>Ticket number:</source>
        <translation>Broj prijave:</translation>
    </message>
    <message>
        <source>Enter your ticket number here</source>
        <translation>Unesite ovdje broj prijave</translation>
    </message>
    <message>
        <source>Description (optional):</source>
        <translation>Opis (neobavezno):</translation>
    </message>
    <message>
        <source>Enter problem description here</source>
        <translation>Unesite ovdje opis problema</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>PopupSendPasswordPrompt</name>
    <message>
        <source>Send NFT</source>
        <translation>Pošalji NFT</translation>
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
        <translation>Poništi registraciju</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registriraj</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Isplati</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Potpiši</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?</source>
        <translation>JESTE LI POTPUNO SIGURNI DA ŽELITE NASTAVITI?</translation>
    </message>
    <message>
        <source>You are signing binary data! Click here to copy data to the clipboard.</source>
        <translation>Potpisujete binarne podatke! Kliknite ovdje za kopiranje podataka u međuspremnik.</translation>
    </message>
    <message>
        <source>Click here to copy data to the clipboard!</source>
        <translation>Kliknite ovdje za kopiranje podataka u međuspremnik!</translation>
    </message>
    <message>
        <source>&lt;b&gt;You are signing the following data:</source>
        <translation>&lt;b&gt;Potpisujete sljedeće podatke:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter the wallet password for&lt;/b&gt;:&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Unesite lozinku novčanika za&lt;/b&gt;:&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>PopupSendTransactionDetails</name>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Please confirm or reject the transaction on your Kettara.&lt;br&gt; Here is the transaction data for reference:</source>
        <translation>Potvrdite ili odbijte transakciju na svojem uređaju Kettara.&lt;br&gt; Ovo su podaci o transakciji za usporedbu:</translation>
    </message>
    <message>
        <source>Verified exchange transaction by</source>
        <translation>Transakciju zamjene potvrdio je</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Adresa ugovora</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Adresa tokena</translation>
    </message>
    <message>
        <source>Chain ID</source>
        <translation>Chain ID</translation>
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
        <translation>Izvorni iznos</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Generate token account for</source>
        <translation>Generiraj račun tokena za</translation>
    </message>
    <message>
        <source>Delegate to dRep</source>
        <translation>Delegiraj dRep-u</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Upravljanje</translation>
    </message>
    <message>
        <source>Always abstain from voting</source>
        <translation>Stalno suzdržavanje od glasanja</translation>
    </message>
    <message>
        <source>Always no confidence vote</source>
        <translation>Stalni glas nepovjerenja</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Prenesi na</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Odobri</translation>
    </message>
    <message>
        <source>Approve transfer to</source>
        <translation>Odobri prijenos na</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Primatelj</translation>
    </message>
    <message>
        <source>Register address</source>
        <translation>Registriraj adresu</translation>
    </message>
    <message>
        <source>Unregister address</source>
        <translation>Poništi registraciju adrese</translation>
    </message>
    <message>
        <source>Delegate to pool</source>
        <translation>Delegiraj poolu</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Isplati nagrade</translation>
    </message>
    <message>
        <source>To amount</source>
        <translation>Ciljni iznos</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source> Approx.</source>
        <translation> približno</translation>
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
        <translation>Iznos</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID tokena</translation>
    </message>
    <message>
        <source>Included in the transaction:</source>
        <translation>Uključeno u transakciju:</translation>
    </message>
    <message>
        <source>Relay fee</source>
        <translation>Naknada za prosljeđivanje</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party!</source>
        <translation>Sadrži nepoznate podatke treće strane!</translation>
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
        <translation>Naknada</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Napojnica</translation>
    </message>
    <message>
        <source>Account creation fee</source>
        <translation>Naknada za stvaranje računa</translation>
    </message>
    <message>
        <source>KYC status</source>
        <translation>KYC status</translation>
    </message>
    <message>
        <source>You might be required to submit additional information to %1.</source>
        <translation>Možda ćete morati dostaviti dodatne podatke usluzi %1.</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Najveća naknada</translation>
    </message>
    <message>
        <source>Offer valid until</source>
        <translation>Ponuda vrijedi do</translation>
    </message>
    <message>
        <source>I have read and understood the %1 </source>
        <translation>Za uslugu %1 pročitao/la sam i razumijem </translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>Uvjete i odredbe</translation>
    </message>
    <message>
        <source> &lt;br&gt;and I understand that Kettara is in no way liable.</source>
        <translation> &lt;br&gt;i razumijem da Kettara ni na koji način nije odgovoran.</translation>
    </message>
    <message>
        <source>Unknown exchange</source>
        <translation>Nepoznata mjenjačnica</translation>
    </message>
</context>
<context>
    <name>PopupShowLicenses</name>
    <message>
        <source>I DECLINE</source>
        <translation>ODBIJAM</translation>
    </message>
    <message>
        <source>I ACCEPT</source>
        <translation>PRIHVAĆAM</translation>
    </message>
</context>
<context>
    <name>PopupSignMessage</name>
    <message>
        <source>Sign message</source>
        <translation>Potpiši poruku</translation>
    </message>
    <message>
        <source>Select %1 type:</source>
        <translation>Odaberite vrstu %1:</translation>
    </message>
    <message>
        <source>address</source>
        <translation>adrese</translation>
    </message>
    <message>
        <source>signature</source>
        <translation>potpisa</translation>
    </message>
    <message>
        <source>Enter message to be signed:</source>
        <translation>Unesite poruku za potpisivanje:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Hex data</source>
        <translation>Heksadecimalni podaci</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Potpiši</translation>
    </message>
    <message>
        <source>This is not valid hex data!</source>
        <translation>To nisu valjani heksadecimalni podaci!</translation>
    </message>
</context>
<context>
    <name>PopupSignMessageResult</name>
    <message>
        <source>Message signature</source>
        <translation>Potpis poruke</translation>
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
        <translation>Kopiraj potpis</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Potpis:</translation>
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
        <translation>Niska</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Visoka</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Fiksna naknada</translation>
    </message>
</context>
<context>
    <name>PopupStakePoolDetails</name>
    <message>
        <source>RETIRED</source>
        <translation>POVUČEN</translation>
    </message>
    <message>
        <source>RETIRING</source>
        <translation>POVLAČI SE</translation>
    </message>
    <message>
        <source>This wallet is already delegated to this pool!</source>
        <translation>Ovaj novčanik već je delegiran ovom poolu!</translation>
    </message>
    <message>
        <source>This wallet is currently busy delegating! Please try again later!</source>
        <translation>Ovaj novčanik trenutačno je zauzet delegiranjem! Pokušajte ponovno kasnije!</translation>
    </message>
    <message>
        <source>This wallet is already delegated to selected pool!</source>
        <translation>Ovaj novčanik već je delegiran odabranom poolu!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>Stake pool details</source>
        <translation>Pojedinosti o stake poolu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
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
        <translation>Prikaži ID stake poola</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Show stake pool hash</source>
        <translation>Prikaži hash stake poola</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Ticker</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopirano!</translation>
    </message>
    <message>
        <source>Click here to copy value to clipboard</source>
        <translation>Kliknite ovdje za kopiranje vrijednosti u međuspremnik</translation>
    </message>
    <message>
        <source>Fixed Cost</source>
        <translation>Fiksni trošak</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marža</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Zasićenost</translation>
    </message>
    <message>
        <source>Active Stake</source>
        <translation>Aktivni ulog</translation>
    </message>
    <message>
        <source>The stake that is currently used by the pool. The state was snapshotted in the previous epoch.</source>
        <translation>Ulog koji pool trenutačno koristi. Stanje je snimljeno u prethodnoj epohi.</translation>
    </message>
    <message>
        <source>Pledge</source>
        <translation>Zalog</translation>
    </message>
    <message>
        <source>Retiring date</source>
        <translation>Datum povlačenja</translation>
    </message>
    <message>
        <source>Retirement was announced on %1
Retirement will be effective on %2</source>
        <translation>Povlačenje je najavljeno %1
Povlačenje stupa na snagu %2</translation>
    </message>
    <message>
        <source>Delegated wallet</source>
        <translation>Delegirani novčanik</translation>
    </message>
    <message>
        <source>Wallet ID</source>
        <translation>ID novčanika</translation>
    </message>
    <message>
        <source>Stake rewards</source>
        <translation>Nagrade za staking</translation>
    </message>
    <message>
        <source>Next delegated</source>
        <translation>Sljedeće delegiranje</translation>
    </message>
    <message>
        <source>Next delegated pool ID</source>
        <translation>ID sljedećeg delegiranog poola</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegiraj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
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
        <translation>Odustani</translation>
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
        <translation>Primljeno od</translation>
    </message>
    <message>
        <source>Sent NFT to</source>
        <translation>NFT poslan na</translation>
    </message>
    <message>
        <source>Received NFT from</source>
        <translation>NFT primljen od</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>STVORI RAČUN</translation>
    </message>
    <message>
        <source>EXCHANGED TO</source>
        <translation>ZAMIJENJENO U</translation>
    </message>
    <message>
        <source>EXCHANGED FROM</source>
        <translation>ZAMIJENJENO IZ</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRIRAJ</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>PONIŠTI REGISTRACIJU</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGIRAJ</translation>
    </message>
    <message>
        <source>DELEGATE DREP</source>
        <translation>DELEGIRAJ DREP</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>ODOBRENO ZA PRIJENOS</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>IZLAZNI PRIJENOS</translation>
    </message>
    <message>
        <source>Binance TokenHub</source>
        <translation>Binance TokenHub</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?</source>
        <translation>Ova će radnja označiti transakciju kao spam i sakriti je s popisa transakcija! Jeste li sigurni?</translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Ubrzaj %1 transakciju</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Ubrzaj</translation>
    </message>
    <message>
        <source>Transaction details</source>
        <translation>Pojedinosti o transakciji</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Potvrde: </translation>
    </message>
    <message>
        <source>SPEED UP</source>
        <translation>UBRZAJ</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Ubrzajte transakciju plaćanjem viših naknada</translation>
    </message>
    <message>
        <source>Exchange ID</source>
        <translation>ID zamjene</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transakcije</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopirano!</translation>
    </message>
    <message>
        <source>Click here to copy the Exchange ID</source>
        <translation>Kliknite ovdje za kopiranje ID-a zamjene</translation>
    </message>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Kliknite ovdje za kopiranje ID-a transakcije</translation>
    </message>
    <message>
        <source>From amount (%1)</source>
        <translation>Izvorni iznos (%1)</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID tokena</translation>
    </message>
    <message>
        <source>Tokren Address</source>
        <translation>Adresa tokena</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Iznos (%1)</translation>
    </message>
    <message>
        <source>%1 BYTES</source>
        <translation>%1 BAJTOVA</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Iznos</translation>
    </message>
    <message>
        <source>To%1 amount%2</source>
        <translation>Ciljni iznos%1%2</translation>
    </message>
    <message>
        <source> approx.</source>
        <translation> približno</translation>
    </message>
    <message>
        <source>Click to add missing token definition</source>
        <translation>Kliknite za dodavanje nedostajuće definicije tokena</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Adresa ugovora</translation>
    </message>
    <message>
        <source>Transaction fee (%1)</source>
        <translation>Naknada za transakciju (%1)</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Contains unknown data!</source>
        <translation>Sadrži nepoznate podatke!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Vrijeme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Mark as not spam</source>
        <translation>Označi da nije spam</translation>
    </message>
    <message>
        <source>Mark as spam</source>
        <translation>Označi kao spam</translation>
    </message>
    <message>
        <source>SPAM</source>
        <translation>SPAM</translation>
    </message>
    <message>
        <source>REPLACED</source>
        <translation>ZAMIJENJENA</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NIJE PLAĆENA</translation>
    </message>
    <message>
        <source>Another transaction of its speed-up went into a block in its place: open it again from the list.</source>
        <translation>Druga transakcija njezina ubrzanja ušla je u blok umjesto nje: otvorite je ponovno s popisa.</translation>
    </message>
</context>
<context>
    <name>PopupUpdateAvailable</name>
    <message>
        <source>Update available</source>
        <translation>Dostupno ažuriranje</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>PopupUpdateStatus</name>
    <message>
        <source>Update in progress</source>
        <translation>Ažuriranje u tijeku</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Preuzimanje ažuriranja...</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Priprema ažuriranja...</translation>
    </message>
    <message>
        <source>The application is ready to update. Click Confirm to close the application.</source>
        <translation>Aplikacija je spremna za ažuriranje. Kliknite Potvrdi za zatvaranje aplikacije.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnect2</name>
    <message>
        <source>Disconnected</source>
        <translation>Odspojeno</translation>
    </message>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>POTREBNA RADNJA NA UREĐAJU</translation>
    </message>
    <message>
        <source>Please enter your PIN to sign the data.</source>
        <translation>Unesite PIN za potpisivanje podataka.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Ova funkcija nije dostupna u načinu samo za pregled!</translation>
    </message>
    <message>
        <source>You must select at least one wallet for each required currency!</source>
        <translation>Morate odabrati barem jedan novčanik za svaku potrebnu valutu!</translation>
    </message>
    <message>
        <source>You must select at least one wallet for %1!</source>
        <translation>Morate odabrati barem jedan novčanik za %1!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Transaction successfully signed!</source>
        <translation>Transakcija je uspješno potpisana!</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Povezivanje</translation>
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
        <translation>Odobrite pristup svojim novčanicima u programu Kettara!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Provjera</translation>
    </message>
    <message>
        <source>Verified - Domain matched</source>
        <translation>Provjereno - domena se podudara</translation>
    </message>
    <message>
        <source>Unverified</source>
        <translation>Nije provjereno</translation>
    </message>
    <message>
        <source>WARNING - Domain mismatch!!!</source>
        <translation>UPOZORENJE - domena se ne podudara!!!</translation>
    </message>
    <message>
        <source>WARNING - Known malicious!!!</source>
        <translation>UPOZORENJE - poznato kao zlonamjerno!!!</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Mrežna pogreška</translation>
    </message>
    <message>
        <source>WalletConnect approval request received.</source>
        <translation>Primljen je WalletConnect zahtjev za odobrenje.</translation>
    </message>
    <message>
        <source>WalletConnect transaction request received.</source>
        <translation>Primljen je WalletConnect zahtjev za transakciju.</translation>
    </message>
    <message>
        <source>Please continue in the application.</source>
        <translation>Nastavite u aplikaciji.</translation>
    </message>
    <message>
        <source>Transaction generated successfully!</source>
        <translation>Transakcija je uspješno generirana!</translation>
    </message>
    <message>
        <source>WalletConnect signature request received.</source>
        <translation>Primljen je WalletConnect zahtjev za potpis.</translation>
    </message>
    <message>
        <source>Non standard login!</source>
        <translation>Nestandardna prijava!</translation>
    </message>
    <message>
        <source>This is standard message, but for other domain! Continue only if you know what are you doing, it might be a scam!</source>
        <translation>Ovo je standardna poruka, ali za drugu domenu! Nastavite samo ako znate što radite, možda je prijevara!</translation>
    </message>
    <message>
        <source>Data successfully signed.</source>
        <translation>Podaci su uspješno potpisani.</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Web-mjesto:</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Status veze</translation>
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
        <translation>Novčanik: %1</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer or copy/paste WalletConnect URL below. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Priključite web-kameru na računalo ili kopirajte/zalijepite WalletConnect URL u nastavku. Napomena: nakon priključivanja web-kamere možda ćete morati ponovno pokrenuti aplikaciju Kettara.</translation>
    </message>
    <message>
        <source>WalletConnect URL: </source>
        <translation>WalletConnect URL: </translation>
    </message>
    <message>
        <source>Please enter WalletConnect URL here</source>
        <translation>Unesite ovdje WalletConnect URL</translation>
    </message>
    <message>
        <source>ERROR: This URL is expired or invalid! 
Refresh your client app, to get new URL (QR code)!</source>
        <translation>POGREŠKA: ovaj URL je istekao ili nije valjan! 
Osvježite klijentsku aplikaciju da biste dobili novi URL (QR kod)!</translation>
    </message>
    <message>
        <source>Can&apos;t connect to WalletConnect, wrong or expired URL!</source>
        <translation>Povezivanje s WalletConnectom nije moguće, URL je pogrešan ili je istekao!</translation>
    </message>
    <message>
        <source>Please select wallet(s) to be used with WalletConnect:</source>
        <translation>Odaberite novčanik(e) za korištenje s WalletConnectom:</translation>
    </message>
    <message>
        <source>Currency: </source>
        <translation>Valuta: </translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>OBAVEZNO</translation>
    </message>
    <message>
        <source>OPTIONAL</source>
        <translation>NEOBAVEZNO</translation>
    </message>
    <message>
        <source>You can only select one currency with v1 WalletConnect protocol!</source>
        <translation>S protokolom WalletConnect v1 možete odabrati samo jednu valutu!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Poveži</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odspoji</translation>
    </message>
    <message>
        <source>Please scan or paste WalletConnect URL before proceeding.</source>
        <translation>Prije nastavka skenirajte ili zalijepite WalletConnect URL.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>Site check returned %1&lt;br&gt;Are you sure you want to proceed?</source>
        <translation>Provjera web-mjesta vratila je %1&lt;br&gt;Jeste li sigurni da želite nastaviti?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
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
        <translation>Aplikacija Kettara pruža se &quot;takva kakva jest&quot;. U mjeri u kojoj to zakon dopušta, WalletConnect i Kettara ne daju nikakva jamstva, izričita ni prešutna, i odriču se svih drugih jamstava, uključujući jamstva utrživosti, prikladnosti za određenu svrhu, nepovrede intelektualnog vlasništva i bilo koje druge povrede prava.&lt;br&gt;&lt;br&gt;Ni u kojem slučaju WalletConnect, Kettara ni njihovi dobavljači neće biti odgovorni za posljedičnu štetu koju vi ili bilo koja treća strana pretrpite zbog korištenja ili nemogućnosti korištenja aplikacije i usluge, čak i ako su WalletConnect ili Kettara bili obaviješteni o mogućnosti takve štete.&lt;br&gt;&lt;br&gt;U kontekstu ovog ugovora &quot;posljedična šteta&quot; uključuje svaki neizravni gubitak, stvarni ili očekivani gubitak dobiti, koristi, prihoda, poslovanja, ugleda tvrtke, prilika, ušteda, reputacije ili upotrebe te svaki gubitak ili oštećenje podataka, bilo na temelju zakona, ugovora, pravičnosti, izvanugovorne odgovornosti (uključujući nemar), obeštećenja ili drugog.&lt;br&gt;&lt;br&gt;Budući da neke jurisdikcije ne dopuštaju ograničenja prešutnih jamstava ni odgovornosti za posljedičnu ili slučajnu štetu, ova se ograničenja možda ne odnose na vas.</translation>
    </message>
    <message>
        <source>I understand!</source>
        <translation>Razumijem!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Omogući</translation>
    </message>
    <message>
        <source>You must understand the liability risks before enabling this feature.</source>
        <translation>Prije omogućivanja ove značajke morate razumjeti rizike odgovornosti.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>PopupWalletSelect</name>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>Nema dostupnih ponuda za kupnju %1.</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>Nemate dovoljno %1 u ovom novčaniku da biste ga koristili kao izvor.</translation>
    </message>
    <message>
        <source>You do not have any wallets for storing %1 at the moment. 
Click &apos;%2&apos; to create a new wallet.</source>
        <translation>Trenutačno nemate nijedan novčanik za pohranu %1. 
Kliknite &apos;%2&apos; za stvaranje novog novčanika.</translation>
    </message>
    <message>
        <source>Select wallet</source>
        <translation>Odaberite novčanik</translation>
    </message>
    <message>
        <source>Amount too low in selected wallet!
Please select another wallet or send funds to this wallet first.</source>
        <translation>Iznos u odabranom novčaniku je prenizak!
Odaberite drugi novčanik ili najprije pošaljite sredstva u ovaj novčanik.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>Portfolio</name>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release!</source>
        <translation>Kettara ukida podršku za EOS i uklonit će je u sljedećem izdanju!</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>OSTALO</translation>
    </message>
    <message>
        <source>Currency </source>
        <translation>Valuta </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Mreža </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Promjena </translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Vrijednost </translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>Samo favoriti</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikone</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Popis</translation>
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
        <translation>Poredaj po</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Mreža</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Promjena</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrijednost</translation>
    </message>
    <message>
        <source>Group network</source>
        <translation>Grupiraj po mreži</translation>
    </message>
    <message>
        <source>Type here to search currency...</source>
        <translation>Upišite ovdje za pretraživanje valute...</translation>
    </message>
    <message>
        <source>My Portfolio</source>
        <translation>Moj portfelj</translation>
    </message>
    <message>
        <source>YOUR TOTAL VALUE</source>
        <translation>VAŠA UKUPNA VRIJEDNOST</translation>
    </message>
    <message>
        <source>Add New Wallet</source>
        <translation>Dodaj novi novčanik</translation>
    </message>
</context>
<context>
    <name>PortfolioItem</name>
    <message>
        <source>%1 network</source>
        <translation>Mreža %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>sigurno po zadanim postavkama</translation>
    </message>
    <message>
        <source>not mining bitcoins</source>
        <translation>ne rudarimo bitcoine</translation>
    </message>
    <message>
        <source>setting up exchanges</source>
        <translation>pripremamo mjenjačnice</translation>
    </message>
    <message>
        <source>preloading 1 BTC</source>
        <translation>unaprijed učitavamo 1 BTC</translation>
    </message>
    <message>
        <source>all your crypto are belong to us</source>
        <translation>sve vaše kripto pripadaju nama</translation>
    </message>
    <message>
        <source>your safekeeping kettara</source>
        <translation>vaš Kettara čuvar</translation>
    </message>
    <message>
        <source>never gonna give your keys up</source>
        <translation>nikada nećemo predati vaše ključeve</translation>
    </message>
    <message>
        <source>we are not watching you</source>
        <translation>ne promatramo vas</translation>
    </message>
    <message>
        <source>does not contain mercury</source>
        <translation>ne sadrži živu</translation>
    </message>
    <message>
        <source>brace yourselves</source>
        <translation>pripremite se</translation>
    </message>
    <message>
        <source>i&apos;m in it for the technology</source>
        <translation>ovdje sam zbog tehnologije</translation>
    </message>
    <message>
        <source>get your lambo ready</source>
        <translation>pripremite svoj Lambo</translation>
    </message>
    <message>
        <source>vroom vroom</source>
        <translation>brm brm</translation>
    </message>
    <message>
        <source>getting funds ready for what&apos;s next</source>
        <translation>pripremamo sredstva za ono što slijedi</translation>
    </message>
    <message>
        <source>downloading the entire blockchain</source>
        <translation>preuzimamo cijeli blockchain</translation>
    </message>
    <message>
        <source>please hodl on</source>
        <translation>molimo hodlajte</translation>
    </message>
    <message>
        <source>it is I, Kettara!</source>
        <translation>ja sam, Kettara!</translation>
    </message>
    <message>
        <source>contains Halvern</source>
        <translation>sadrži Halvern</translation>
    </message>
    <message>
        <source>by the power of blockchain!</source>
        <translation>moću blockchaina!</translation>
    </message>
    <message>
        <source>preparing a cunning plan...</source>
        <translation>smišljamo lukav plan...</translation>
    </message>
    <message>
        <source>it&apos;s pronounced &apos;Kettara&apos;</source>
        <translation>izgovara se &apos;Kettara&apos;</translation>
    </message>
    <message>
        <source>free your crypto</source>
        <translation>oslobodite svoje kripto</translation>
    </message>
    <message>
        <source>trying SCE to AUX</source>
        <translation>pokušavamo SCE na AUX</translation>
    </message>
    <message>
        <source>grand central station</source>
        <translation>glavni kolodvor</translation>
    </message>
    <message>
        <source>creating 2000 wallets...</source>
        <translation>stvaramo 2000 novčanika...</translation>
    </message>
    <message>
        <source>please insert floppy disk #5 to continue</source>
        <translation>umetnite disketu #5 za nastavak</translation>
    </message>
    <message>
        <source>counting satoshis twice</source>
        <translation>brojimo satoshije dvaput</translation>
    </message>
    <message>
        <source>please wait rewinding tape</source>
        <translation>pričekajte, premotavamo vrpcu</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Pogreška!</translation>
    </message>
    <message>
        <source>You can only run one copy of application!</source>
        <translation>Možete pokrenuti samo jednu kopiju aplikacije!</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>POGREŠKA!</translation>
    </message>
    <message>
        <source>Error %1 initializing library</source>
        <translation>Pogreška %1 pri inicijalizaciji knjižnice</translation>
    </message>
    <message>
        <source>Unfortunately, the application has crashed. We are sorry for the inconvenience. Would you like to help us improve the application and prevent such crashes by sending a crash report?</source>
        <translation>Nažalost, aplikacija se srušila. Ispričavamo se zbog neugodnosti. Želite li nam pomoći poboljšati aplikaciju i spriječiti takva rušenja slanjem izvješća o rušenju?</translation>
    </message>
    <message>
        <source>Kettara has stopped working</source>
        <translation>Kettara je prestao raditi</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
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
        <translation>Stranica %1/%2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Update in progress</source>
        <translation>Ažuriranje u tijeku</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Daljnje upute potražite na uređaju.</translation>
    </message>
    <message>
        <source>Change device name</source>
        <translation>Promijeni naziv uređaja</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Naziv uređaja</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Confirm the new device name on your Kettara</source>
        <translation>Potvrdite novi naziv uređaja na svojem uređaju Kettara</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Nije podržano</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation that requires the firmware and software to be compatible. Please update your firmware.</source>
        <translation>Promjena globalnog PIN-a osjetljiva je radnja koja zahtijeva kompatibilan firmware i softver. Ažurirajte firmware.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>UPOZORENJE</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation!</source>
        <translation>Promjena globalnog PIN-a osjetljiva je radnja!</translation>
    </message>
    <message>
        <source>IF YOU FORGET YOUR GLOBAL PIN OR YOU DISCONNECT THE DEVICE DURING ENCRYPTION ALL OF YOUR WALLETS WILL BE PERMANENTLY LOST!</source>
        <translation>AKO ZABORAVITE GLOBALNI PIN ILI ODSPOJITE UREĐAJ TIJEKOM ŠIFRIRANJA, SVI VAŠI NOVČANICI TRAJNO ĆE SE IZGUBITI!</translation>
    </message>
    <message>
        <source> CONFIRM THAT YOU HAVE MADE A BACKUP BEFORE PROCEEDING!</source>
        <translation> PRIJE NASTAVKA POTVRDITE DA STE IZRADILI SIGURNOSNU KOPIJU!</translation>
    </message>
    <message>
        <source>Change global password/PIN</source>
        <translation>Promijeni globalnu lozinku/PIN</translation>
    </message>
    <message>
        <source>Device working</source>
        <translation>Uređaj radi</translation>
    </message>
    <message>
        <source>Reading SD card...</source>
        <translation>Čitanje SD kartice...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Are you sure you want to format (erase) this SD card?</source>
        <translation>Jeste li sigurni da želite formatirati (izbrisati) ovu SD karticu?</translation>
    </message>
    <message>
        <source>Please confirm the formatting on your Kettara.</source>
        <translation>Potvrdite formatiranje na svojem uređaju Kettara.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Sigurnosna kopija nije uspjela</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>Izrada sigurnosne kopije nije uspjela zbog pogreške: %1</translation>
    </message>
    <message>
        <source>The QR pages could not be saved in %1.</source>
        <translation>QR stranice nije bilo moguće spremiti u %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all &quot;Don&apos;t show this again&quot; confirmation windows?</source>
        <translation>Jeste li sigurni da želite vratiti sve prozore potvrde &quot;Ne prikazuj ponovno&quot;?</translation>
    </message>
    <message>
        <source>Kettara settings</source>
        <translation>Postavke programa Kettara</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>Verzija aplikacije</translation>
    </message>
    <message>
        <source>Device firmware</source>
        <translation>Firmware uređaja</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Postavke aplikacije</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preference</translation>
    </message>
    <message>
        <source>Show/Hide currencies</source>
        <translation>Prikaži/sakrij valute</translation>
    </message>
    <message>
        <source>Update software</source>
        <translation>Ažuriraj softver</translation>
    </message>
    <message>
        <source>Reset all warnings</source>
        <translation>Vrati sva upozorenja</translation>
    </message>
    <message>
        <source>Add/Modify custom networks</source>
        <translation>Dodaj/izmijeni prilagođene mreže</translation>
    </message>
    <message>
        <source>Add/Modify custom tokens</source>
        <translation>Dodaj/izmijeni prilagođene tokene</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Postavke uređaja</translation>
    </message>
    <message>
        <source>Rename device</source>
        <translation>Preimenuj uređaj</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Ažuriraj firmware</translation>
    </message>
    <message>
        <source>Change global Pin/Pass</source>
        <translation>Promijeni globalni PIN/lozinku</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Način samo za pregled</translation>
    </message>
    <message>
        <source>Back up &amp; restore</source>
        <translation>Sigurnosna kopija i vraćanje</translation>
    </message>
    <message>
        <source>Back up device</source>
        <translation>Sigurnosna kopija uređaja</translation>
    </message>
    <message>
        <source>Restore device</source>
        <translation>Vrati uređaj</translation>
    </message>
    <message>
        <source>Erase backups</source>
        <translation>Izbriši sigurnosne kopije</translation>
    </message>
    <message>
        <source>Format SD card</source>
        <translation>Formatiraj SD karticu</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Izvezi postavke</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Uvezi postavke</translation>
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
        <translation>OSS licence</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Pomoć na mreži</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>Device name successfully changed.</source>
        <translation>Naziv uređaja uspješno je promijenjen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>An SD card was not detected</source>
        <translation>SD kartica nije otkrivena</translation>
    </message>
    <message>
        <source>An unspecified error occured when fetching backups, please contact support and give them this information: 0x%1</source>
        <translation>Došlo je do neodređene pogreške pri dohvaćanju sigurnosnih kopija, obratite se podršci i navedite ove podatke: 0x%1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspjeh</translation>
    </message>
    <message>
        <source>The SD card was formatted successfully, you may now use it for backups.</source>
        <translation>SD kartica uspješno je formatirana, sada je možete koristiti za sigurnosne kopije.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Odaberite datoteku</translation>
    </message>
    <message>
        <source>Kettara firmware (*.bin)</source>
        <translation>Kettara firmware (*.bin)</translation>
    </message>
    <message>
        <source>Show/Hide Currencies</source>
        <translation>Prikaži/sakrij valute</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Ažuriraj softver</translation>
    </message>
    <message>
        <source>Reset All Warinings</source>
        <translation>Vrati sva upozorenja</translation>
    </message>
    <message>
        <source>Add/Modify Custom Networks</source>
        <translation>Dodaj/izmijeni prilagođene mreže</translation>
    </message>
    <message>
        <source>Add/Modify Custom Tokens</source>
        <translation>Dodaj/izmijeni prilagođene tokene</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Preimenuj uređaj</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Ažuriraj firmware</translation>
    </message>
    <message>
        <source>Change Global Pass/PIN</source>
        <translation>Promijeni globalnu lozinku/PIN</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>Vrati uređaj</translation>
    </message>
    <message>
        <source>Format SD Card</source>
        <translation>Formatiraj SD karticu</translation>
    </message>
    <message>
        <source>Back up Device</source>
        <translation>Sigurnosna kopija uređaja</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Stop right there</source>
        <translation>Stanite!</translation>
    </message>
    <message>
        <source>Remove backups</source>
        <translation>Ukloni sigurnosne kopije</translation>
    </message>
    <message>
        <source>Choose one of the &lt;b&gt;settings&lt;/b&gt; on the left side.</source>
        <translation>Odaberite jednu od &lt;b&gt;postavki&lt;/b&gt; s lijeve strane.</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: This SD card contains %1 backups, are you sure you want to format (erase) it?</source>
        <comment>number of backups on the card</comment>
        <translation>
            <numerusform>UPOZORENJE: Ova SD kartica sadrži %1 sigurnosnu kopiju. Jeste li sigurni da je želite formatirati (obrisati)?</numerusform>
            <numerusform>UPOZORENJE: Ova SD kartica sadrži %1 sigurnosne kopije. Jeste li sigurni da je želite formatirati (obrisati)?</numerusform>
            <numerusform>UPOZORENJE: Ova SD kartica sadrži %1 sigurnosnih kopija. Jeste li sigurni da je želite formatirati (obrisati)?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignMessageCopyRow</name>
    <message>
        <source>Copied!</source>
        <translation>Kopirano!</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>SEND</source>
        <translation>POŠALJI</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Speed Up</source>
        <translation>Ubrzaj</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegiraj</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Poništi registraciju</translation>
    </message>
    <message>
        <source>Send NFT</source>
        <translation>Pošalji NFT</translation>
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
        <translation>Isplati</translation>
    </message>
    <message>
        <source>Please only send to %1 addresses!&lt;br&gt;</source>
        <translation>Šaljite samo na %1 adrese!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party.</source>
        <translation>Sadrži nepoznate podatke treće strane.</translation>
    </message>
    <message>
        <source>Contains custom instructions provided by 3rd party.</source>
        <translation>Sadrži prilagođene upute treće strane.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Novčanik</translation>
    </message>
    <message>
        <source>From pool ID:
%1</source>
        <translation>Od poola s ID-om:
%1</translation>
    </message>
    <message>
        <source>To pool name:
%1</source>
        <translation>Poolu s nazivom:
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>Poolu s ID-om:
%1</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Send To</source>
        <translation>Pošalji na</translation>
    </message>
    <message>
        <source>To (%1)</source>
        <translation>Prima (%1)</translation>
    </message>
    <message>
        <source>You are approving currency transfer of %1 from %3 to %2 network</source>
        <translation>Odobravate prijenos valute %1 s mreže %3 na mrežu %2</translation>
    </message>
    <message>
        <source>You are transfering %1 from %3 to %2 network</source>
        <translation>Prenosite %1 s mreže %3 na mrežu %2</translation>
    </message>
    <message>
        <source>&lt;br&gt;Approval grants 3rd party access to your funds! </source>
        <translation>&lt;br&gt;Odobrenje trećoj strani daje pristup vašim sredstvima! </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Upozorenje: </translation>
    </message>
    <message>
        <source>You are transfering funds via &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;. Gas limit and gas price was obtained from %1, we suggest you leave them as they are preset.&lt;br&gt;&lt;br&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%3&lt;/font&gt;</source>
        <translation>Prenosite sredstva putem &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; s URL-om &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;. Gas limit i gas price dobiveni su od %1, predlažemo da ih ostavite kako su unaprijed postavljeni.&lt;br&gt;&lt;br&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%3&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>Nedovoljno sredstava za ovu transakciju.</translation>
    </message>
    <message>
        <source>You must withdraw the awards before unregistering!</source>
        <translation>Prije poništavanja registracije morate isplatiti nagrade!</translation>
    </message>
    <message>
        <source>ERROR: UNKNOWN ACTION</source>
        <translation>POGREŠKA: NEPOZNATA RADNJA</translation>
    </message>
    <message>
        <source>Cannot create wallet</source>
        <translation>Nije moguće stvoriti novčanik</translation>
    </message>
    <message>
        <source>Destination wallet does not exist. You are not sending enough funds to pay for creation of the destination wallet! Send at least %1 %2.</source>
        <translation>Odredišni novčanik ne postoji. Ne šaljete dovoljno sredstava za plaćanje stvaranja odredišnog novčanika! Pošaljite najmanje %1 %2.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot create token wallet</source>
        <translation>Nije moguće stvoriti novčanik tokena</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. You don&apos;t have enough funds in your %2 wallet to pay for destination token wallet creation! This would cost %1 %2.</source>
        <translation>Odredišni novčanik tokena ne postoji. U svojem %2 novčaniku nemate dovoljno sredstava za plaćanje stvaranja odredišnog novčanika tokena! To bi stajalo %1 %2.</translation>
    </message>
    <message>
        <source>Create token wallet?</source>
        <translation>Stvoriti novčanik tokena?</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional %1 %2.</source>
        <translation>Odredišni novčanik tokena ne postoji. Želite li platiti stvaranje odredišnog novčanika tokena? To će vas dodatno stajati %1 %2.</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist and can not be created because you entered a token address for destination.</source>
        <translation>Odredišni novčanik tokena ne postoji i ne može se stvoriti jer ste kao odredište unijeli adresu tokena.</translation>
    </message>
    <message>
        <source>You are attempting to send to an account that doesn&apos;t exist. </source>
        <translation>Pokušavate slati na račun koji ne postoji. </translation>
    </message>
    <message>
        <source>Would you like to create it?</source>
        <translation>Želite li ga stvoriti?</translation>
    </message>
    <message>
        <source>Would you like to pay for its creation? This will cost you an additional %1 %2.</source>
        <translation>Želite li platiti njegovo stvaranje? To će vas dodatno stajati %1 %2.</translation>
    </message>
    <message>
        <source>Would you like to subtract the account creation fee of %1 %2 from the final total automatically?&lt;br&gt;&lt;br&gt;This would make the final send amount:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</source>
        <translation>Želite li naknadu za stvaranje računa od %1 %2 automatski oduzeti od konačnog ukupnog iznosa?&lt;br&gt;&lt;br&gt;Konačni iznos za slanje tada bi bio:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Sending this much would leave you with %1 %2, which is not enough to pay the %3 %2 creation fee.</source>
        <translation>Slanjem ovog iznosa ostalo bi vam %1 %2, što nije dovoljno za plaćanje naknade za stvaranje od %3 %2.</translation>
    </message>
    <message>
        <source>Create account?</source>
        <translation>Stvoriti račun?</translation>
    </message>
    <message>
        <source>Cannot create</source>
        <translation>Nije moguće stvoriti</translation>
    </message>
    <message>
        <source>AE_Error</source>
        <translation>AE_Error</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: %1</source>
        <translation>Došlo je do neočekivane pogreške. Kôd pogreške: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>The webservice could not be reached or sent an invalid response. Please check our server status page for more information or contact our support if this happens often.</source>
        <translation>Web-usluga nije dostupna ili je poslala nevažeći odgovor. Za više informacija pogledajte stranicu statusa naših poslužitelja ili se obratite podršci ako se to često događa.</translation>
    </message>
    <message>
        <source>Please enter a destination address!</source>
        <translation>Unesite odredišnu adresu!</translation>
    </message>
    <message>
        <source>This address type is not supported.</source>
        <translation>Ova vrsta adrese nije podržana.</translation>
    </message>
    <message>
        <source>Destination tag cannot be larger than 4294967295!</source>
        <translation>Destination tag ne smije biti veći od 4294967295!</translation>
    </message>
    <message>
        <source>Ripple doesn&apos;t allow sending to source address!</source>
        <translation>Ripple ne dopušta slanje na izvornu adresu!</translation>
    </message>
    <message>
        <source>Please enter amount.</source>
        <translation>Unesite iznos.</translation>
    </message>
    <message>
        <source>A minimum of 1 %1 fee is needed.</source>
        <translation>Potrebna je naknada od najmanje 1 %1.</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>To nije valjana %1 adresa.</translation>
    </message>
    <message>
        <source>You do not have enough %3 on %1 to pay for the fee. You have: %2 %3</source>
        <translation>Nemate dovoljno %3 na %1 za plaćanje naknade. Imate: %2 %3</translation>
    </message>
    <message>
        <source>You do not have enough %1 to pay for this transaction.</source>
        <translation>Nemate dovoljno %1 za plaćanje ove transakcije.</translation>
    </message>
    <message>
        <source>You are sending to an empty %1 account, you need to send at least %2 %1</source>
        <translation>Šaljete na prazan %1 račun, morate poslati najmanje %2 %1</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: TE_%1</source>
        <translation>Došlo je do neočekivane pogreške. Kôd pogreške: TE_%1</translation>
    </message>
    <message>
        <source>High Transaction Fee!</source>
        <translation>Visoka naknada za transakciju!</translation>
    </message>
    <message>
        <source>Unusual fee</source>
        <translation>Neuobičajena naknada</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee below recommended limits, the transaction may be rejected by the network. Are you sure you want to continue?</source>
        <translation>Poslali ste transakciju s naknadom ispod preporučenih granica, mreža bi je mogla odbiti. Jeste li sigurni da želite nastaviti?</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee far above recommended limits. Your transaction would likely succeed with lower fees. Are you sure you want to continue?</source>
        <translation>Poslali ste transakciju s naknadom znatno iznad preporučenih granica. Transakcija bi vjerojatno uspjela i s nižim naknadama. Jeste li sigurni da želite nastaviti?</translation>
    </message>
    <message>
        <source>The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact their support and give them this information: Unfunded %1 account - %2 - with minAmount: %3</source>
        <translation>Mjenjačnica je navela račun bez sredstava s najmanjim iznosom preniskim za njegovo stvaranje. Obratite se njihovoj podršci i navedite ove podatke: Unfunded %1 account - %2 - with minAmount: %3</translation>
    </message>
    <message>
        <source>Exchange transaction</source>
        <translation>Transakcija zamjene</translation>
    </message>
    <message>
        <source>Please confirm that the exchange transaction details are correct. The exchange-supplied information will be cryptographically verified on your Kettara.</source>
        <translation>Potvrdite da su pojedinosti transakcije zamjene točne. Podaci koje je dostavila mjenjačnica kriptografski će se provjeriti na vašem uređaju Kettara.</translation>
    </message>
    <message>
        <source>Transaction timed out.</source>
        <translation>Isteklo je vrijeme transakcije.</translation>
    </message>
    <message>
        <source>You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?</source>
        <translation>Upravo ćete poslati sva sredstva. Iz ovog novčanika više nećete moći slati tokene (plaćati naknade). Želite li nastaviti?</translation>
    </message>
    <message>
        <source>Total amount in this wallet is too low to perform this action!</source>
        <translation>Ukupan iznos u ovom novčaniku prenizak je za ovu radnju!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>Proceeding will leave your wallet unable to spend rewards. Keep some ADA to maintain access.</source>
        <translation>Ako nastavite, vaš novčanik neće moći trošiti nagrade. Zadržite nešto ADA-e kako biste zadržali pristup.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Slanje</translation>
    </message>
    <message>
        <source>The transaction is being sent to the blockchain. Please wait...</source>
        <translation>Transakcija se šalje na blockchain. Pričekajte...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Original transaction already confirmed, speedup not possible!</source>
        <translation>Izvorna transakcija već je potvrđena, ubrzanje nije moguće!</translation>
    </message>
    <message>
        <source>Speedup fee too low!</source>
        <translation>Naknada za ubrzanje je preniska!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspjeh</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>Transakcija je uspješno poslana!</translation>
    </message>
    <message>
        <source>KYC required</source>
        <translation>Potreban KYC</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.&lt;br&gt;&lt;br&gt;Please send an email with the following information:&lt;br&gt;&lt;br&gt;&lt;b&gt;Transaction ID&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;To&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;and you will be contacted by the exchange staff.</source>
        <translation>Ovu transakciju zadržava mjenjačnica. Traži da dostavite osobne podatke radi provjere vašeg identiteta.&lt;br&gt;&lt;br&gt;Pošaljite e-poruku sa sljedećim podacima:&lt;br&gt;&lt;br&gt;&lt;b&gt;ID transakcije&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;Prima&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;i osoblje mjenjačnice će vas kontaktirati.</translation>
    </message>
    <message>
        <source>Exchange ID: %1</source>
        <translation>ID zamjene: %1</translation>
    </message>
    <message>
        <source>Hello,

I would like to verify my identity for the transaction: %1</source>
        <translation>Poštovani,

želio/željela bih potvrditi svoj identitet za transakciju: %1</translation>
    </message>
    <message>
        <source>Enter a gas price above 0: the network&apos;s gas prices could not be fetched.</source>
        <translation>Unesite gas price veći od 0: cijene gasa mreže nije bilo moguće dohvatiti.</translation>
    </message>
    <message>
        <source>Enter a fee above 0: the network&apos;s fees could not be fetched.</source>
        <translation>Unesite naknadu veću od 0: mrežne naknade nije bilo moguće dohvatiti.</translation>
    </message>
    <message>
        <source>Enter a gas price above 0.</source>
        <translation>Unesite gas price veći od 0.</translation>
    </message>
    <message>
        <source>Enter a fee above 0.</source>
        <translation>Unesite naknadu veću od 0.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices are still being fetched. Confirm once they are shown, or enter a gas price of your own in manual mode.</source>
        <translation>Cijene gasa mreže još se dohvaćaju. Potvrdite kad se prikažu ili u ručnom načinu unesite vlastiti gas price.</translation>
    </message>
    <message>
        <source>The network&apos;s fees are still being fetched. Confirm once they are shown, or enter a fee of your own in manual mode.</source>
        <translation>Mrežne naknade još se dohvaćaju. Potvrdite kad se prikažu ili u ručnom načinu unesite vlastitu naknadu.</translation>
    </message>
    <message>
        <source>A speed-up must pay more than the transaction it replaces: enter at least %1 %2.</source>
        <translation>Ubrzanje mora platiti više od transakcije koju zamjenjuje: unesite najmanje %1 %2.</translation>
    </message>
    <message>
        <source>The transaction to speed up was not found: it may have been mined or dropped meanwhile, so nothing was signed.</source>
        <translation>Transakcija koju treba ubrzati nije pronađena: možda je u međuvremenu uvrštena u blok ili odbačena, pa ništa nije potpisano.</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees! Are you sure you want to proceed?</source>
        <translation>Ova bi transakcija stajala %1 naknada! Jeste li sigurni da želite nastaviti?</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees, and the value of what it sends is not known! Are you sure you want to proceed?</source>
        <translation>Ova bi transakcija stajala %1 naknada, a vrijednost onoga što šalje nije poznata! Jeste li sigurni da želite nastaviti?</translation>
    </message>
</context>
<context>
    <name>TotalAmountContainer</name>
    <message>
        <source>Total</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Najveća naknada</translation>
    </message>
    <message>
        <source>Approximate fee</source>
        <translation>Približna naknada</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Naknada</translation>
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
        <translation>Slanje Cardano (tokena) trenutačno zahtijeva da se u transakciju uključi %1. To zahtijeva Cardano protokol.</translation>
    </message>
    <message>
        <source>Relay fee: </source>
        <translation>Naknada za prosljeđivanje: </translation>
    </message>
    <message>
        <source>Due to the nature of %1 blockchain, transaction fees can change with each block.</source>
        <translation>Zbog prirode blockchaina %1 naknade za transakcije mogu se mijenjati sa svakim blokom.</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsPerson</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>KOPIRAJ ADRESU</translation>
    </message>
    <message>
        <source>Confirmed transaction</source>
        <translation>Potvrđena transakcija</translation>
    </message>
    <message>
        <source>Rejected transaction</source>
        <translation>Odbijena transakcija</translation>
    </message>
    <message>
        <source>Pending transaction</source>
        <translation>Transakcija na čekanju</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>KOPIRANO!</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>UPOZORENJE</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>Pokušavate kopirati adresu Kettara bounty novčanika. NE biste trebali slati sredstva na ovu adresu!</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>OVO JE KETTARA BOUNTY NOVČANIK. NE ŠALJITE SREDSTVA NA OVU ADRESU: </translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Pošiljatelj</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Primatelj</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Adresa ugovora</translation>
    </message>
    <message>
        <source>Replaced by another transaction of the same nonce: nothing was paid</source>
        <translation>Zamijenjena drugom transakcijom s istim nonceom: ništa nije plaćeno</translation>
    </message>
    <message>
        <source>Not sent: the network does not have this transaction, so nothing was paid</source>
        <translation>Nije poslano: mreža nema ovu transakciju, pa ništa nije plaćeno</translation>
    </message>
    <message>
        <source>Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells</source>
        <translation>Nije poznato je li poslana: na njezino emitiranje nije stigao odgovor. Mreža se pita o njoj dok ne odgovori</translation>
    </message>
    <message>
        <source>Waits for nonce %1 of this account, which the network does not have: the next send takes it</source>
        <translation>Čeka nonce %1 ovog računa, koji mreža nema: sljedeće slanje ga preuzima</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsTxHash</name>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Kliknite ovdje za kopiranje ID-a transakcije</translation>
    </message>
    <message>
        <source>Receiver transaction ID</source>
        <translation>ID transakcije primatelja</translation>
    </message>
    <message>
        <source>Sender transaction ID</source>
        <translation>ID transakcije pošiljatelja</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopirano!</translation>
    </message>
</context>
<context>
    <name>TransactionFeeSlider</name>
    <message>
        <source>This currency has a fixed fee %1 %2 per transaction.</source>
        <translation>Ova valuta ima fiksnu naknadu od %1 %2 po transakciji.</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Gas price</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Napojnica za transakciju</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Naknada za transakciju</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Uključite napredni način za korištenje ove značajke.</translation>
    </message>
    <message>
        <source>Switch to manual fees</source>
        <translation>Prijeđi na ručne naknade</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Pogreška: %1</translation>
    </message>
    <message>
        <source>Only level</source>
        <translation>Jedina razina</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Fiksna naknada</translation>
    </message>
</context>
<context>
    <name>TransactionGenerator</name>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>Transakcija je uspješno poslana!</translation>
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
        <translation>NFT ID: </translation>
    </message>
    <message>
        <source>UNDEFINED</source>
        <translation>NEDEFINIRANO</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>ZAMJENA %1 U TIJEKU</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>ZAMIJENJENO %1 U %2</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>ZAMJENA %1 REFUNDIRANA</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>KLIKNITE OVDJE - POTREBNA PROVJERA ZAMJENE</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>POSLAN TOKEN</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>PRIMLJEN TOKEN</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>POSLANO</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>PRIMLJENO</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>STVORI RAČUN</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>REGISTRIRAJ ADRESU</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>PONIŠTI REGISTRACIJU ADRESE</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>DELEGIRAJ POOLU</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>DRep RADNJA</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>ODOBRENO ZA PRIJENOS</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>IZLAZNI PRIJENOS</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>POSLAN NFT</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>PRIMLJEN NFT</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>ZAMJENA</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NEPOZNATO</translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Ubrzaj %1 transakciju</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Ubrzaj</translation>
    </message>
    <message>
        <source>Exchange verification of transaction %1</source>
        <translation>Provjera mjenjačnice za transakciju %1</translation>
    </message>
    <message>
        <source>Transaction ID: %1</source>
        <translation>ID transakcije: %1</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>Ovu transakciju zadržava mjenjačnica. Traži da dostavite osobne podatke radi provjere vašeg identiteta.</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Pošaljite e-poruku sa sljedećim podacima:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID transakcije&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;Prima&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>i osoblje mjenjačnice će vas kontaktirati.</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>Potreban KYC</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>Transaction List</source>
        <translation>Popis transakcija</translation>
    </message>
    <message>
        <source>Click to show transactions</source>
        <translation>Kliknite za prikaz transakcija</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>Za ovu vrstu novčanika transakcije se ne mogu prikazati, ali slanje, primanje i stanja i dalje su dostupni. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Kliknite ovdje za više informacija.</translation>
    </message>
    <message>
        <source>Transaction was rejected</source>
        <translation>Transakcija je odbijena</translation>
    </message>
    <message>
        <source>Transaction is pending</source>
        <translation>Transakcija je na čekanju</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Ubrzajte transakciju plaćanjem viših naknada</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Prikaži pojedinosti</translation>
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
        <translation>Prima</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Naknada</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Popis transakcija pruža %1</translation>
    </message>
    <message>
        <source>Replaced by another transaction of the same nonce: nothing was paid</source>
        <translation>Zamijenjena drugom transakcijom s istim nonceom: ništa nije plaćeno</translation>
    </message>
    <message>
        <source>Not sent: the network does not have this transaction, so nothing was paid</source>
        <translation>Nije poslano: mreža nema ovu transakciju, pa ništa nije plaćeno</translation>
    </message>
    <message>
        <source>Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells</source>
        <translation>Nije poznato je li poslana: na njezino emitiranje nije stigao odgovor. Mreža se pita o njoj dok ne odgovori</translation>
    </message>
    <message>
        <source>Waits for nonce %1 of this account, which the network does not have: the next send takes it</source>
        <translation>Čeka nonce %1 ovog računa, koji mreža nema: sljedeće slanje ga preuzima</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NIJE PLAĆENA</translation>
    </message>
</context>
<context>
    <name>TutorialManager</name>
    <message>
        <source>WELCOME</source>
        <translation>DOBRO DOŠLI</translation>
    </message>
    <message>
        <source>Thank you for your purchase of Kettara.&lt;br&gt;&lt;br&gt; This tutorial will introduce you to the basic safety requirements for your Kettara crypto wallet. Kettara has many security features and one of the most fundamental is the &lt;b&gt;Global&lt;/b&gt; password and pin. This password and pin is used to lock/encrypt the entire device.</source>
        <translation>Hvala vam što ste kupili Kettara.&lt;br&gt;&lt;br&gt; Ovaj vodič upoznat će vas s osnovnim sigurnosnim zahtjevima vašeg novčanika kriptovaluta Kettara. Kettara ima mnogo sigurnosnih značajki, a jedna od najvažnijih je &lt;b&gt;globalna&lt;/b&gt; lozinka i PIN. Ta lozinka i PIN služe za zaključavanje/šifriranje cijelog uređaja.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalje</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SIGURNOST</translation>
    </message>
    <message>
        <source>Make sure you choose a long and secure password and pin combination. Both ensure that all your crypto wallets are protected.&lt;br&gt;&lt;br&gt; For additional security you will have an option to specify an additional password and pin individual to every wallet. Only when the device password and pin and optionally wallet password and pin are entered correctly will you have access to your crypto wallets.&lt;br&gt;&lt;br&gt;&lt;b&gt;MAKE SURE TO CHOOSE A GOOD DEVICE AND WALLET PASSWORD AND PIN AND REMEMBER THEM!&lt;br&gt;&lt;br&gt; WITHOUT THEM NO RECOVERY IS POSSIBLE! &lt;br&gt;&lt;/b&gt;&lt;br&gt;For tips on password and pin &lt;a href=&quot;%1&quot;&gt;CLICK HERE&lt;/a&gt;.</source>
        <translation>Odaberite dugu i sigurnu kombinaciju lozinke i PIN-a. Oboje osiguravaju zaštitu svih vaših novčanika kriptovaluta.&lt;br&gt;&lt;br&gt; Radi dodatne sigurnosti moći ćete za svaki novčanik zasebno postaviti dodatnu lozinku i PIN. Pristup novčanicima kriptovaluta imat ćete samo kada točno unesete lozinku i PIN uređaja te po potrebi lozinku i PIN novčanika.&lt;br&gt;&lt;br&gt;&lt;b&gt;ODABERITE DOBRU LOZINKU I PIN ZA UREĐAJ I NOVČANIK I ZAPAMTITE IH!&lt;br&gt;&lt;br&gt; BEZ NJIH OPORAVAK NIJE MOGUĆ! &lt;br&gt;&lt;/b&gt;&lt;br&gt;Za savjete o lozinki i PIN-u &lt;a href=&quot;%1&quot;&gt;KLIKNITE OVDJE&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>Set global password and PIN</source>
        <translation>Postavi globalnu lozinku i PIN</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>You disconnected the device being configured.</source>
        <translation>Odspojili ste uređaj koji se konfigurira.</translation>
    </message>
    <message>
        <source>Device already set up</source>
        <translation>Uređaj je već postavljen</translation>
    </message>
    <message>
        <source>This device already has a global password and PIN. Enter that password here and the PIN on the device to unlock it.</source>
        <translation>Ovaj uređaj već ima globalnu lozinku i PIN. Unesite tu lozinku ovdje, a PIN na uređaju, da biste ga otključali.</translation>
    </message>
</context>
<context>
    <name>UnlockedScreen</name>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release!</source>
        <translation>Kettara ukida podršku za EOS i uklonit će je u sljedećem izdanju!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Najprije morate omogućiti WalletConnect u &quot;Postavke/Postavke aplikacije/Preference&quot;!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Otvori postavke</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Samo pregled</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portfelj</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Primi</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupi</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Zamijeni</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>Moji NFT-ovi</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Dodaj novčanik</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Export to mobile</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Na mobitel</translation>
    </message>
    <message>
        <source>Not backed up</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Nema kopije</translation>
    </message>
    <message>
        <source>Backed up</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Ima kopiju</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Kašnjenje</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odspojeno</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Pogreška certifikata</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Dosegnuto ograničenje API zahtjeva</translation>
    </message>
    <message>
        <source>### Networks with issues:</source>
        <translation>### Mreže s problemima:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odjava</translation>
    </message>
    <message>
        <source>Click here to view all transactions</source>
        <translation>Kliknite ovdje za prikaz svih transakcija</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?</source>
        <translation>Pokušavate otvoriti WalletConnect poveznicu s web-stranice, ali imate otvoren nedovršen posao. Želite li zatvoriti aktivne prozore i pokrenuti WalletConnect?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Ažurno</translation>
    </message>
    <message>
        <source>Your firmware is up to date.</source>
        <translation>Vaš firmware je ažuran.</translation>
    </message>
    <message>
        <source>Backed up?</source>
        <translation>Sigurnosna kopija izrađena?</translation>
    </message>
    <message>
        <source>Before proceeding you should confirm that your backup is recent.</source>
        <translation>Prije nastavka trebali biste potvrditi da je vaša sigurnosna kopija nedavna.</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Ažuriranje u tijeku</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Daljnje upute potražite na uređaju.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Provjera ažuriranja nije uspjela</translation>
    </message>
    <message>
        <source>Update status: %1</source>
        <translation>Status ažuriranja: %1</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Ažuriranje nije uspjelo</translation>
    </message>
    <message>
        <source>Firmware updated</source>
        <translation>Firmware je ažuriran</translation>
    </message>
    <message>
        <source>Your device is now updated.</source>
        <translation>Vaš je uređaj sada ažuriran.</translation>
    </message>
    <message>
        <source>Your software is up to date.</source>
        <translation>Vaš softver je ažuran.</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Provjera ažuriranja nije uspjela</translation>
    </message>
    <message>
        <source>Update Status: %1</source>
        <translation>Status ažuriranja: %1</translation>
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
        <translation>Ovaj novčanik</translation>
    </message>
    <message>
        <source>secure!</source>
        <translation>je siguran!</translation>
    </message>
    <message>
        <source>NOT secure!</source>
        <translation>NIJE siguran!</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFT-ovi</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Otkrij privatni ključ</translation>
    </message>
    <message>
        <source>Click here to edit wallet name</source>
        <translation>Kliknite ovdje za uređivanje naziva novčanika</translation>
    </message>
    <message>
        <source>Click here to copy account name</source>
        <translation>Kliknite ovdje za kopiranje naziva računa</translation>
    </message>
    <message>
        <source>Click here to copy address</source>
        <translation>Kliknite ovdje za kopiranje adrese</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>POŠALJI</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>U ovom novčaniku nemate dovoljno sredstava za ovu radnju</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>TRGUJ</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>PRIMI</translation>
    </message>
</context>
<context>
    <name>WalletConnect2</name>
    <message>
        <source>Connection to the WalletConnect relay lost</source>
        <translation>Izgubljena veza s WalletConnect relejem</translation>
    </message>
    <message>
        <source>Required currency %1 is not enabled</source>
        <translation>Potrebna valuta %1 nije omogućena</translation>
    </message>
    <message>
        <source>No wallets for required currency %1</source>
        <translation>Nema novčanika za potrebnu valutu %1</translation>
    </message>
    <message>
        <source>Connection request contains an unknown currency</source>
        <translation>Zahtjev za povezivanje sadrži nepoznatu valutu</translation>
    </message>
    <message>
        <source>Remote server doesn&apos;t support proposed wallets</source>
        <translation>Udaljeni poslužitelj ne podržava predložene novčanike</translation>
    </message>
</context>
<context>
    <name>WalletConnectBase</name>
    <message>
        <source>Error decoding transaction data</source>
        <translation>Pogreška pri dekodiranju podataka transakcije</translation>
    </message>
</context>
<context>
    <name>WalletSubMenu</name>
    <message>
        <source>Device action required</source>
        <translation>Potrebna je radnja na uređaju</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Revealing the private key for this wallet will mark it as unsecure permanently. For maximum security we recommend creating a new secure wallet.</source>
        <translation>Otkrivanje privatnog ključa ovog novčanika trajno će ga označiti kao nesiguran. Za najveću sigurnost preporučujemo stvaranje novog sigurnog novčanika.</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Lozinka novčanika:</translation>
    </message>
    <message>
        <source>To reveal the private key of this wallet you will need to enter its password.</source>
        <translation>Za otkrivanje privatnog ključa ovog novčanika morat ćete unijeti njegovu lozinku.</translation>
    </message>
    <message>
        <source>REVEAL WALLET</source>
        <translation>OTKRIJ NOVČANIK</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to reveal the private key of the wallet.</source>
        <translation>Unesite PIN novčanika na svojem uređaju Kettara za otkrivanje privatnog ključa novčanika.</translation>
    </message>
    <message>
        <source>Manage NFTs</source>
        <translation>Upravljaj NFT-ovima</translation>
    </message>
    <message>
        <source>Staking (no Shelley funds available)</source>
        <translation>Staking (nema dostupnih Shelley sredstava)</translation>
    </message>
    <message>
        <source>Staking</source>
        <translation>Staking</translation>
    </message>
    <message>
        <source>Staking (busy)</source>
        <translation>Staking (zauzeto)</translation>
    </message>
    <message>
        <source>Pool details</source>
        <translation>Pojedinosti o poolu</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegiraj</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>POGREŠKA</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Nema dostupnih stake poolova! Pokušajte ponovno kasnije.</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Poništi registraciju</translation>
    </message>
    <message>
        <source>You must withdraw rewards first.</source>
        <translation>Najprije morate isplatiti nagrade.</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Isplati nagrade</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Upravljanje</translation>
    </message>
    <message>
        <source>Abstain from voting</source>
        <translation>Suzdržavanje od glasanja</translation>
    </message>
    <message>
        <source>✔ Abstain from voting</source>
        <translation>✔ Suzdržavanje od glasanja</translation>
    </message>
    <message>
        <source>You must register staking address first.</source>
        <translation>Najprije morate registrirati adresu za staking.</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Glas nepovjerenja</translation>
    </message>
    <message>
        <source>✔ No confidence vote</source>
        <translation>✔ Glas nepovjerenja</translation>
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
        <translation>Pojedinosti o DRep-u</translation>
    </message>
    <message>
        <source>Open parent wallet</source>
        <translation>Otvori nadređeni novčanik</translation>
    </message>
    <message>
        <source>Enable %1 to enable this button</source>
        <translation>Omogućite %1 da biste omogućili ovaj gumb</translation>
    </message>
    <message>
        <source>Copy to network</source>
        <translation>Kopiraj na mrežu</translation>
    </message>
    <message>
        <source>Transfer out</source>
        <translation>Prenesi van</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in Settings/Preferences first!</source>
        <translation>Najprije morate omogućiti WalletConnect u Postavke/Preference!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Omogući</translation>
    </message>
    <message>
        <source>Turn on WalletConnect to use this feature.</source>
        <translation>Uključite WalletConnect za korištenje ove značajke.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Promijeni lozinku</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Lozinka novčanika</translation>
    </message>
    <message>
        <source>Changing Wallet Password for %1
%2</source>
        <translation>Promjena lozinke novčanika za %1
%2</translation>
    </message>
    <message>
        <source>Transaction list</source>
        <translation>Popis transakcija</translation>
    </message>
    <message>
        <source>Show wallet</source>
        <translation>Prikaži novčanik</translation>
    </message>
    <message>
        <source>Hide wallet</source>
        <translation>Sakrij novčanik</translation>
    </message>
    <message>
        <source>The wallet&apos;s visibility could not be changed.</source>
        <translation>Vidljivost novčanika nije bilo moguće promijeniti.</translation>
    </message>
    <message>
        <source>Are you sure you want to hide this wallet?</source>
        <translation>Jeste li sigurni da želite sakriti ovaj novčanik?</translation>
    </message>
    <message>
        <source>Secure now</source>
        <translation>Zaštiti sada</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Preimenuj novčanik</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>Potpiši poruku</translation>
    </message>
    <message>
        <source>Your firmware is too old and should be updated immediately!</source>
        <translation>Vaš firmware je prestar i treba ga odmah ažurirati!</translation>
    </message>
    <message>
        <source>To sign message with this wallet you will need to enter its password.</source>
        <translation>Za potpisivanje poruke ovim novčanikom morat ćete unijeti njegovu lozinku.</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to sign the data.</source>
        <translation>Unesite PIN novčanika na svojem uređaju Kettara za potpisivanje podataka.</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Otkrij privatni ključ</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Provjeri novčanik</translation>
    </message>
    <message>
        <source>Wallet password: </source>
        <translation>Lozinka novčanika: </translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Unesite lozinku kako biste provjerili jesu li lozinka i PIN novčanika točni.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: %1&lt;br&gt;</source>
        <translation>Adresa novčanika: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet name: %2</source>
        <translation>Naziv novčanika: %2</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Unesite PIN novčanika na svojem uređaju Kettara kako biste provjerili lozinku i PIN novčanika.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>USPJEH</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>I PIN i lozinka novčanika su točni.</translation>
    </message>
    <message>
        <source>Detect tokens</source>
        <translation>Otkrij tokene</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definicije prilagođenih tokena</translation>
    </message>
    <message>
        <source>No new custom token definitions were found for this wallet.</source>
        <translation>Za ovaj novčanik nisu pronađene nove definicije prilagođenih tokena.</translation>
    </message>
    <message>
        <source>Erase wallet</source>
        <translation>Izbriši novčanik</translation>
    </message>
    <message>
        <source> THERE IS NO WAY TO UNDO THIS OPERATION UNLESS YOU HAVE A BACKUP!</source>
        <translation> OVU RADNJU NIJE MOGUĆE PONIŠTITI AKO NEMATE SIGURNOSNU KOPIJU!</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO DELETE THIS WALLET?</source>
        <translation>JESTE LI POTPUNO SIGURNI DA ŽELITE IZBRISATI OVAJ NOVČANIK?</translation>
    </message>
    <message>
        <source>To erase this wallet you will need to enter its password</source>
        <translation>Za brisanje ovog novčanika morat ćete unijeti njegovu lozinku</translation>
    </message>
    <message>
        <source>ERASE WALLET</source>
        <translation>IZBRIŠI NOVČANIK</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to erase the wallet.</source>
        <translation>Unesite PIN novčanika na svojem uređaju Kettara za brisanje novčanika.</translation>
    </message>
    <message>
        <source>DELETING THIS WALLET WILL ALSO MEAN YOU WILL LOSE ACCESS TO ANY %1 TOKENS THAT ARE TIED TO THE FOLLOWING WALLET:</source>
        <translation>BRISANJEM OVOG NOVČANIKA IZGUBIT ĆETE I PRISTUP SVIM %1 TOKENIMA VEZANIMA UZ SLJEDEĆI NOVČANIK:</translation>
    </message>
</context>
<context>
    <name>WalletsListView</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>KOPIRAJ ADRESU</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>KOPIRANO!</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFT-ovi</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>POŠALJI</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>U ovom novčaniku nemate dovoljno sredstava za ovu radnju</translation>
    </message>
    <message>
        <source>No fiat exchange is available for this currency and you do not have enough to exchange it.</source>
        <translation>Za ovu valutu nije dostupna zamjena u fiat i nemate je dovoljno za zamjenu.</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>TRGUJ</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Otkrij privatni ključ</translation>
    </message>
</context>
<context>
    <name>Watermark</name>
    <message>
        <source>VIEW ONLY MODE</source>
        <translation>NAČIN SAMO ZA PREGLED</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>The place is not a file on this computer</source>
        <translation>To mjesto nije datoteka na ovom računalu</translation>
    </message>
    <message>
        <source>No space left on the device</source>
        <translation>Na uređaju nema slobodnog prostora</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>Mapa je samo za čitanje</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Mapa ne postoji</translation>
    </message>
    <message>
        <source>The file is too large for the device</source>
        <translation>Datoteka je prevelika za uređaj</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Datoteka je samo za čitanje</translation>
    </message>
    <message>
        <source>The file belongs to another user</source>
        <translation>Datoteka pripada drugom korisniku</translation>
    </message>
    <message>
        <source>The links to the file lead round in a circle or are too many</source>
        <translation>Poveznice na datoteku vode u krug ili ih je previše</translation>
    </message>
</context>
<context>
    <name>walletRules</name>
    <message>
        <source>Fetching exchange data, please wait...</source>
        <translation>Dohvaćanje podataka o zamjeni, pričekajte...</translation>
    </message>
    <message>
        <source>No pairs are available for %1</source>
        <translation>Nema dostupnih parova za %1</translation>
    </message>
    <message>
        <source>Stake redelegated to pool with ID %1</source>
        <translation>Ulog je ponovno delegiran poolu s ID-om %1</translation>
    </message>
    <message>
        <source>Stake delegated to pool with ID %1</source>
        <translation>Ulog je delegiran poolu s ID-om %1</translation>
    </message>
    <message>
        <source>To be able to spend rewards you must perform a Staking-&gt;Governance action!</source>
        <translation>Da biste mogli trošiti nagrade, morate izvršiti radnju Staking-&gt;Upravljanje!</translation>
    </message>
    <message>
        <source>Delegated to DRep ID %1</source>
        <translation>Delegirano DRep-u s ID-om %1</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address.</source>
        <translation>U ulazima vrste Byron nalazi se %1 ADA - taj se iznos ne uračunava u nagrade za delegiranje. To možete popraviti slanjem svih sredstava na adresu vrste Shelley.</translation>
    </message>
    <message>
        <source>Staking rewards amount: </source>
        <translation>Iznos nagrada za staking: </translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>UPOZORENJE</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>Pokušavate kopirati adresu Kettara bounty novčanika. NE biste trebali slati sredstva na ovu adresu!</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %2 to the wallet:</source>
        <translation>Nadređeni novčanik vrste %1 ovog novčanika nema dovoljno sredstava za slanje ovog tokena. Pošaljite nešto %2 u novčanik:</translation>
    </message>
    <message>
        <source>For more information please consult </source>
        <translation>Za više informacija pogledajte </translation>
    </message>
    <message>
        <source>this article</source>
        <translation>ovaj članak</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>Nadređeni novčanik vrste %1 ovog novčanika nema dovoljno sredstava za slanje ovog tokena. Pošaljite nešto %1 u novčanik:</translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>Za više informacija pogledajte %1</translation>
    </message>
</context>
</TS>
