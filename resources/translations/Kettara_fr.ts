<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddressList</name>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Kettara</source>
        <translation>Confirmez le nouveau nom du portefeuille sur votre Kettara</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Aucun pool de staking disponible&#xa0;! Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>%2 is a token on %1 network. You will create a wallet on the %1 network, which is usable for %3 and all %1 tokens.&lt;br&gt;</source>
        <translation>%2 est un jeton du réseau %1. Vous allez créer un portefeuille sur le réseau %1, utilisable pour %3 et tous les jetons %1.&lt;br&gt;</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Wallet info successfully changed.</source>
        <translation>Les informations du portefeuille ont été modifiées.</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Échec de l&apos;effacement</translation>
    </message>
    <message>
        <source>Wallet erased</source>
        <translation>Portefeuille effacé</translation>
    </message>
    <message>
        <source>The wallet was successfully erased</source>
        <translation>Le portefeuille a été effacé</translation>
    </message>
    <message>
        <source>Reveal failed</source>
        <translation>Échec de la révélation</translation>
    </message>
    <message>
        <source>Cannot reveal private key, please read the support article </source>
        <translation>Impossible de révéler la clé privée, veuillez lire l&apos;article d&apos;assistance </translation>
    </message>
    <message>
        <source>here</source>
        <translation>ici</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Reveal success</source>
        <translation>Clé révélée</translation>
    </message>
    <message>
        <source>The wallet private key was revealed successfully. The wallet is now marked as unsecure.</source>
        <translation>La clé privée du portefeuille a été révélée. Le portefeuille est désormais marqué comme non sécurisé.</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Manage all %1 NFTs</source>
        <translation>Gérer tous les NFT %1</translation>
    </message>
    <message>
        <source>Stake pools</source>
        <translation>Pools de staking</translation>
    </message>
    <message>
        <source>DReps</source>
        <translation>DReps</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Ajouter un portefeuille</translation>
    </message>
    <message>
        <source>Manage wallets</source>
        <translation>Gérer les portefeuilles</translation>
    </message>
</context>
<context>
    <name>AddressListStatistic</name>
    <message>
        <source>USED / TOTAL</source>
        <translation>UTILISÉ / TOTAL</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>Le thème sélectionné «&#xa0;%1&#xa0;» est introuvable. Retour au thème par défaut.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3</source>
        <translation>Le thème «&#xa0;%1&#xa0;» contient une erreur de type %2 dans la propriété %3</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>ERREUR DE THÈME</translation>
    </message>
    <message>
        <source>%1. Reverting theme.</source>
        <translation>%1. Rétablissement du thème.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Banners will be hidden until we have something new to show you. You can always re-enable banners in Settings-&gt;Preferences.</source>
        <translation>Les bannières seront masquées jusqu&apos;à ce que nous ayons du nouveau à vous montrer. Vous pouvez toujours les réactiver dans Paramètres-&gt;Préférences.</translation>
    </message>
    <message>
        <source>Temporary hide banners. You can re-enable them manually in preferences.</source>
        <translation>Masquer temporairement les bannières. Vous pouvez les réactiver manuellement dans les préférences.</translation>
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
        <translation>Nom du portefeuille</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Amount fiat</source>
        <translation>Montant fiat</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Wallets</source>
        <translation>Portefeuilles</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Type de portefeuille sélectionné</translation>
    </message>
    <message>
        <source>Type here to search wallets...</source>
        <translation>Saisissez ici pour rechercher des portefeuilles...</translation>
    </message>
</context>
<context>
    <name>BigNFTlist</name>
    <message>
        <source>Name </source>
        <translation>Nom </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Réseau </translation>
    </message>
    <message>
        <source>NFT Collection</source>
        <translation>Collection NFT</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Type de portefeuille sélectionné</translation>
    </message>
    <message>
        <source>Selected wallet</source>
        <translation>Portefeuille sélectionné</translation>
    </message>
    <message>
        <source>NFTs found</source>
        <translation>NFT trouvés</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Group collection</source>
        <translation>Grouper la collection</translation>
    </message>
    <message>
        <source>Type here to search NFTs...</source>
        <translation>Saisissez ici pour rechercher des NFT...</translation>
    </message>
    <message>
        <source>NFT preview</source>
        <translation>Aperçu du NFT</translation>
    </message>
    <message>
        <source>Hover over NFT to see a preview here (if available).</source>
        <translation>Survolez un NFT pour en voir un aperçu ici (si disponible).</translation>
    </message>
</context>
<context>
    <name>BigStakePoolList</name>
    <message>
        <source>Stake Pools</source>
        <translation>Pools de staking</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Type de portefeuille sélectionné</translation>
    </message>
    <message>
        <source>Type here to search stake pools...</source>
        <translation>Saisissez ici pour rechercher des pools de staking...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>Retiré</translation>
    </message>
    <message>
        <source>Retiring</source>
        <translation>En retrait</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Show empty pools</source>
        <translation>Afficher les pools vides</translation>
    </message>
    <message>
        <source>Show saturated pools</source>
        <translation>Afficher les pools saturés</translation>
    </message>
    <message>
        <source>ID/HASH</source>
        <translation>ID/HASH</translation>
    </message>
    <message>
        <source>NAME/DESC.</source>
        <translation>NOM/DESC.</translation>
    </message>
    <message>
        <source>FIXED COST</source>
        <translation>COÛT FIXE</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARGE</translation>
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
        <translation>ID du NFT&#xa0;: </translation>
    </message>
    <message>
        <source>EXCHANGE IN PROGRESS</source>
        <translation>ÉCHANGE EN COURS</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>%1 ÉCHANGÉ CONTRE %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>ÉCHANGE REMBOURSÉ</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>CLIQUEZ ICI - VÉRIFICATION DE L&apos;ÉCHANGE REQUISE</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>JETON ENVOYÉ</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>JETON REÇU</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>ENVOYÉ</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>REÇU</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CRÉER UN COMPTE</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>DÉSENREGISTRER</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DÉLÉGUER</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>ACTION DRep</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>APPROUVER</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRANSFERT SORTANT</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>NFT ENVOYÉ</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>NFT REÇU</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>INCONNU</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>ÉCHANGE</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>There was an error writing to </source>
        <translation>Une erreur s&apos;est produite lors de l&apos;écriture dans </translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>Cette transaction est retenue par la plateforme d&apos;échange. Elle vous demande de fournir des informations personnelles pour vérifier votre identité.</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Veuillez envoyer un e-mail avec les informations suivantes&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID de transaction&lt;/b&gt;&#xa0;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;À&lt;/b&gt;&#xa0;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>et l&apos;équipe de la plateforme d&apos;échange vous contactera.</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>KYC requis</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transactions</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Type de portefeuille sélectionné</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>Aucune transaction ne peut être affichée pour ce type de portefeuille, mais l&apos;envoi, la réception et les soldes restent disponibles. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Type here to search transactions...</source>
        <translation>Saisissez ici pour rechercher des transactions...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejetée</translation>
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
        <translation>Envoyées</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçues</translation>
    </message>
    <message>
        <source>Network action</source>
        <translation>Action réseau</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>Définition du jeton personnalisé manquante</translation>
    </message>
    <message>
        <source>Select a file to export to</source>
        <translation>Sélectionnez un fichier d&apos;exportation</translation>
    </message>
    <message>
        <source>Comma separated values files (*.csv)</source>
        <translation>Fichiers de valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Export of transaction data was cancelled.</source>
        <translation>L&apos;exportation des données des transactions a été annulée.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>MONTANT</translation>
    </message>
    <message>
        <source>FEE</source>
        <translation>FRAIS</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>À</translation>
    </message>
    <message>
        <source>TX HASH</source>
        <translation>HASH DE TX</translation>
    </message>
    <message>
        <source>DATE &amp; TIME</source>
        <translation>DATE ET HEURE</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Liste des transactions fournie par %1</translation>
    </message>
    <message>
        <source>REPLACED</source>
        <translation>REMPLACÉE</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NON PAYÉE</translation>
    </message>
    <message>
        <source>Transaction data was exported successfully.</source>
        <translation>Les données des transactions ont été exportées.</translation>
    </message>
    <message>
        <source>SENT?</source>
        <translation>ENVOYÉE ?</translation>
    </message>
    <message>
        <source>NOT KNOWN</source>
        <translation>INCONNU</translation>
    </message>
    <message>
        <source>NOT SENT</source>
        <translation>NON ENVOYÉE</translation>
    </message>
</context>
<context>
    <name>CameraSelector</name>
    <message>
        <source>Select camera</source>
        <translation>Sélectionner la caméra</translation>
    </message>
</context>
<context>
    <name>CurrencyAmount</name>
    <message>
        <source>Error(s):</source>
        <translation>Erreur(s)&#xa0;:</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Erreur de certificat</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Limite de requêtes de l&apos;API atteinte</translation>
    </message>
    <message>
        <source>Incomplete data</source>
        <translation>Données incomplètes</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Réseau %1</translation>
    </message>
    <message>
        <source>Network issues</source>
        <translation>Problèmes réseau</translation>
    </message>
    <message>
        <source>Click to edit %1 network settings!</source>
        <translation>Cliquez pour modifier les paramètres du réseau %1&#xa0;!</translation>
    </message>
    <message>
        <source>Connection issues, data is %1 %2</source>
        <translation>Problèmes de connexion, données %1 %2</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>limitées</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>indisponibles</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Partial amount, not all wallet data is currently available.</source>
        <translation>Montant partiel&#xa0;: toutes les données du portefeuille ne sont pas disponibles actuellement.</translation>
    </message>
    <message>
        <source>Server not reached</source>
        <translation>Serveur injoignable</translation>
    </message>
</context>
<context>
    <name>DReps</name>
    <message>
        <source>Delegated Representatives (DReps)</source>
        <translation>Représentants délégués (DReps)</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Type de portefeuille sélectionné</translation>
    </message>
    <message>
        <source>Type here to search ID or name...</source>
        <translation>Saisissez ici pour rechercher un ID ou un nom...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>ID/Name</source>
        <translation>ID/Nom</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Pouvoir</translation>
    </message>
</context>
<context>
    <name>DeviceData</name>
    <message>
        <source>The file is larger than %1 MB: it is not a settings file.</source>
        <translation>Le fichier dépasse %1 Mo&#xa0;: ce n&apos;est pas un fichier de paramètres.</translation>
    </message>
    <message>
        <source>The file holds a text longer than %1 KB: it is not a settings file.</source>
        <translation>Le fichier contient un texte de plus de %1 Ko&#xa0;: ce n&apos;est pas un fichier de paramètres.</translation>
    </message>
    <message>
        <source>This file is not a settings file.</source>
        <translation>Ce fichier n&apos;est pas un fichier de paramètres.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>Transaction Aborted</source>
        <translation>Transaction abandonnée</translation>
    </message>
    <message>
        <source>No transaction will be possible because all funds are currently busy or not available.</source>
        <translation>Aucune transaction ne sera possible car tous les fonds sont actuellement occupés ou indisponibles.</translation>
    </message>
    <message>
        <source>Cannot deposit %1 %2! Your balance is too low!</source>
        <translation>Impossible de déposer %1 %2&#xa0;! Votre solde est trop faible&#xa0;!</translation>
    </message>
    <message>
        <source>The minimum amount is %1 %2</source>
        <translation>Le montant minimum est de %1 %2</translation>
    </message>
    <message>
        <source>The maximum amount is %1 %2</source>
        <translation>Le montant maximum est de %1 %2</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Ce montant est trop élevé pour cette paire d&apos;échange.</translation>
    </message>
    <message>
        <source>Insufficient fee funds in parent wallet</source>
        <translation>Fonds insuffisants pour les frais dans le portefeuille parent</translation>
    </message>
    <message>
        <source>Cannot send %1 %2, the minimum amount is %3 %2.</source>
        <translation>Impossible d&apos;envoyer %1 %2, le montant minimum est de %3 %2.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>Fonds insuffisants pour cette transaction.</translation>
    </message>
    <message>
        <source>You currently only have %1 %2 available to send from this wallet.</source>
        <translation>Vous n&apos;avez actuellement que %1 %2 disponibles à l&apos;envoi depuis ce portefeuille.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount.</source>
        <translation>Fonds insuffisants pour ce montant.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.

Lower the amount or put additional funds in this wallet.</source>
        <translation>Fonds insuffisants pour cette transaction en raison de frais d&apos;accélération plus élevés.

Réduisez le montant ou ajoutez des fonds à ce portefeuille.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount. %1 wallets need to reserve %2 %1.</source>
        <translation>Fonds insuffisants pour ce montant. Les portefeuilles %1 doivent réserver %2 %1.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.</source>
        <translation>Fonds insuffisants pour cette transaction en raison de frais d&apos;accélération plus élevés.</translation>
    </message>
    <message>
        <source>Total amount (including current fees) in this wallet is too low for transaction.</source>
        <translation>Le montant total de ce portefeuille (frais actuels compris) est trop faible pour la transaction.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TOUT</translation>
    </message>
    <message>
        <source>CONVERT ALL</source>
        <translation>TOUT CONVERTIR</translation>
    </message>
    <message>
        <source>APPROVE ALL</source>
        <translation>TOUT APPROUVER</translation>
    </message>
    <message>
        <source>TRANSFER ALL (APPROVED)</source>
        <translation>TOUT TRANSFÉRER (APPROUVÉ)</translation>
    </message>
    <message>
        <source>TRANSFER ALL</source>
        <translation>TOUT TRANSFÉRER</translation>
    </message>
    <message>
        <source>SEND ALL</source>
        <translation>TOUT ENVOYER</translation>
    </message>
    <message>
        <source>Gas limit must not be empty, enter 21000 or more!</source>
        <translation>La limite de gas ne peut pas être vide, saisissez 21000 ou plus&#xa0;!</translation>
    </message>
    <message>
        <source>Gas limit is too low!</source>
        <translation>La limite de gas est trop basse&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error creating View only device. Error code: %1</source>
        <translation>Erreur lors de la création de l&apos;appareil en lecture seule. Code d&apos;erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>View only device successfully recreated.</source>
        <translation>L&apos;appareil en lecture seule a été recréé.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Kettara removed support for %1. You can still export your private keys to be used with other wallets. &lt;br&gt;&lt;br&gt;More details available </source>
        <translation>Kettara ne prend plus en charge %1. Vous pouvez toujours exporter vos clés privées pour les utiliser avec d&apos;autres portefeuilles. &lt;br&gt;&lt;br&gt;Plus de détails </translation>
    </message>
    <message>
        <source>here</source>
        <translation>ici</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>You are using an unsupported configuration and may encounter issues, please resolve this by updating your %1 to the latest version.</source>
        <translation>Vous utilisez une configuration non prise en charge et pourriez rencontrer des problèmes, veuillez y remédier en mettant à jour votre %1 vers la dernière version.</translation>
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
        <translation>Devise inconnue (-1)</translation>
    </message>
    <message>
        <source>our server status page</source>
        <translation>notre page d&apos;état des serveurs</translation>
    </message>
    <message>
        <source>You cancelled the action.</source>
        <translation>Vous avez annulé l&apos;action.</translation>
    </message>
    <message>
        <source>The server could not be reached. Please check your network connection or %1.</source>
        <translation>Le serveur est injoignable. Veuillez vérifier votre connexion réseau ou %1.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final CPU limit and has been rejected. Please adjust it.</source>
        <translation>La transaction soumise dépasserait votre limite finale de CPU et a été rejetée. Veuillez l&apos;ajuster.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final RAM limit and has been rejected. Please adjust it.</source>
        <translation>La transaction soumise dépasserait votre limite finale de RAM et a été rejetée. Veuillez l&apos;ajuster.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final Network limit and has been rejected. Please adjust it.</source>
        <translation>La transaction soumise dépasserait votre limite finale de réseau et a été rejetée. Veuillez l&apos;ajuster.</translation>
    </message>
    <message>
        <source>The EOS node is overloaded, please try this transaction again later.</source>
        <translation>Le nœud EOS est surchargé, veuillez réessayer cette transaction plus tard.</translation>
    </message>
    <message>
        <source>Your Kettara was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt.</source>
        <translation>Votre Kettara a été déconnecté pendant une opération sensible, restaurez-le immédiatement à partir d&apos;une sauvegarde&#xa0;! Des portefeuilles peuvent être manquants ou corrompus.</translation>
    </message>
    <message>
        <source>Something went wrong while preparing the update. Please check your internet connection and try again or contact support if this persists</source>
        <translation>Un problème est survenu lors de la préparation de la mise à jour. Veuillez vérifier votre connexion Internet et réessayer, ou contacter l&apos;assistance si le problème persiste</translation>
    </message>
    <message>
        <source>The server took too long to respond with the update data. Please try again later.</source>
        <translation>Le serveur a mis trop de temps à envoyer les données de mise à jour. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>You cancelled the update download.</source>
        <translation>Vous avez annulé le téléchargement de la mise à jour.</translation>
    </message>
    <message>
        <source>Something went wrong while downloading the update. Please try again later or contact support if this persists.</source>
        <translation>Un problème est survenu lors du téléchargement de la mise à jour. Veuillez réessayer plus tard ou contacter l&apos;assistance si le problème persiste.</translation>
    </message>
    <message>
        <source>There was and error while restoring from the backup. Please check the SD card.</source>
        <translation>Une erreur s&apos;est produite lors de la restauration de la sauvegarde. Veuillez vérifier la carte SD.</translation>
    </message>
    <message>
        <source>Your device is behaving maliciously, please do not continue using it and follow the instructions on </source>
        <translation>Votre appareil a un comportement malveillant, cessez de l&apos;utiliser et suivez les instructions de </translation>
    </message>
    <message>
        <source> this webpage</source>
        <translation> cette page web</translation>
    </message>
    <message>
        <source>The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete.</source>
        <translation>La transaction a été rejetée pour double dépense. Vous devez attendre que la transaction précédente soit terminée.</translation>
    </message>
    <message>
        <source>Gas limit and/or Gas price is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>La limite de gas et/ou le prix du gas est trop bas, votre transaction a été rejetée et vos fonds sont intacts.</translation>
    </message>
    <message>
        <source>The transaction fee is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>Les frais de transaction sont trop bas, votre transaction a été rejetée et vos fonds sont intacts.</translation>
    </message>
    <message>
        <source>The transaction was rejected for insufficient funds, your funds are untouched.</source>
        <translation>La transaction a été rejetée pour fonds insuffisants, vos fonds sont intacts.</translation>
    </message>
    <message>
        <source>You are sending more than is available.</source>
        <translation>Vous envoyez plus que le montant disponible.</translation>
    </message>
    <message>
        <source>Destination tag is required.</source>
        <translation>Le tag de destination est requis.</translation>
    </message>
    <message>
        <source>A wallet with that private key already exists!</source>
        <translation>Un portefeuille avec cette clé privée existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>The SD card could not be found. Please check that the SD card is properly inserted.</source>
        <translation>Carte SD introuvable. Veuillez vérifier qu&apos;elle est correctement insérée.</translation>
    </message>
    <message>
        <source>Error creating backup. Your SD card might be damaged or corrupted.</source>
        <translation>Erreur lors de la création de la sauvegarde. Votre carte SD est peut-être endommagée ou corrompue.</translation>
    </message>
    <message>
        <source>Error creating backup. Kettara cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32.</source>
        <translation>Erreur lors de la création de la sauvegarde. Kettara ne peut pas écrire sur la carte SD car elle est mal formatée, veuillez essayer une autre carte SD ou la reformater en FAT32.</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.</source>
        <translation>Ce montant est trop élevé pour cette paire d&apos;échange, veuillez réessayer avec un montant inférieur ou contacter l&apos;assistance de la plateforme d&apos;échange.</translation>
    </message>
    <message>
        <source>The exchange could could not be reached, please try again later.</source>
        <translation>La plateforme d&apos;échange est injoignable, veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>The wallet password or PIN was incorrect.</source>
        <translation>Le mot de passe ou le PIN du portefeuille était incorrect.</translation>
    </message>
    <message>
        <source>The SD card was removed during the operation.</source>
        <translation>La carte SD a été retirée pendant l&apos;opération.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because the original transaction has already successfully completed.</source>
        <translation>Impossible de créer la transaction d&apos;accélération car la transaction d&apos;origine est déjà terminée.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because of missing data. Try again in a couple of minutes.</source>
        <translation>Impossible de créer la transaction d&apos;accélération car des données manquent. Réessayez dans quelques minutes.</translation>
    </message>
    <message>
        <source>This amount is too high for this transaction, please try again with a lower amount.</source>
        <translation>Ce montant est trop élevé pour cette transaction, veuillez réessayer avec un montant inférieur.</translation>
    </message>
    <message>
        <source>Wrong parameters!</source>
        <translation>Paramètres incorrects&#xa0;!</translation>
    </message>
    <message>
        <source>You cancelled the action on your device.</source>
        <translation>Vous avez annulé l&apos;action sur votre appareil.</translation>
    </message>
    <message>
        <source>There was an error when copying your wallet (id: %1)</source>
        <translation>Une erreur s&apos;est produite lors de la copie de votre portefeuille (id&#xa0;: %1)</translation>
    </message>
    <message>
        <source>You took too long to confirm the action on your device.</source>
        <translation>Vous avez mis trop de temps à confirmer l&apos;action sur votre appareil.</translation>
    </message>
    <message>
        <source>Device didn&apos;t respond in time.</source>
        <translation>L&apos;appareil n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>Wrong password or PIN. Please try again.</source>
        <translation>Mot de passe ou PIN incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Internal Error. Please contact support and tell them what you were doing and give them this information: %1 0x%2</source>
        <translation>Erreur interne. Veuillez contacter l&apos;assistance, décrire ce que vous faisiez et lui communiquer ces informations&#xa0;: %1 0x%2</translation>
    </message>
    <message>
        <source>CRITICAL ALERT</source>
        <translation>ALERTE CRITIQUE</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>I ACKNOWLEDGE</source>
        <translation>J&apos;AI COMPRIS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Segwit compatible (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Bitcoin Cash New format</source>
        <translation>Nouveau format Bitcoin Cash</translation>
    </message>
    <message>
        <source>Legacy (P2PKH)</source>
        <translation>Legacy (P2PKH)</translation>
    </message>
    <message>
        <source>Native Segwit Pubkey Hash (P2WPKH)</source>
        <translation>Segwit natif, hash de clé publique (P2WPKH)</translation>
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
        <translation>Jeton Solana</translation>
    </message>
    <message>
        <source>Velas Legacy</source>
        <translation>Velas Legacy</translation>
    </message>
    <message>
        <source>Unknown Type(%1)</source>
        <translation>Type inconnu (%1)</translation>
    </message>
    <message>
        <source>Kettara is built with the following open-source software, fonts and pictures. Their notices and licences follow.</source>
        <translation>Kettara est conçu avec les logiciels libres, polices et images suivants. Leurs mentions et licences figurent ci-dessous.</translation>
    </message>
    <message>
        <source>Kettara End-User Licence Agreement</source>
        <translation>Contrat de licence utilisateur final de Kettara</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>This agreement is between Halvern (&quot;we&quot;) and you, the user of the Kettara hardware wallet and of this program. It lets you use the program with your Kettara. The program never holds your private keys: they stay on your device, and every transaction is confirmed on the device itself. Keep your backups and PINs safe; nobody, including us, can recover them for you.</source>
        <translation>Le présent contrat est conclu entre Halvern («&#xa0;nous&#xa0;») et vous, utilisateur du portefeuille matériel Kettara et de ce programme. Il vous permet d&apos;utiliser le programme avec votre Kettara. Le programme ne détient jamais vos clés privées&#xa0;: elles restent sur votre appareil, et chaque transaction est confirmée sur l&apos;appareil lui-même. Conservez vos sauvegardes et vos PIN en lieu sûr&#xa0;; personne, pas même nous, ne peut les récupérer à votre place.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Contrat</translation>
    </message>
    <message>
        <source>By installing or using the program you accept this agreement. If you do not accept it, do not install or use the program.</source>
        <translation>En installant ou en utilisant le programme, vous acceptez le présent contrat. Si vous ne l&apos;acceptez pas, n&apos;installez pas et n&apos;utilisez pas le programme.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>We grant you a personal, non-exclusive, non-transferable licence to install and use the program on computers you own or control, for use with Kettara devices.</source>
        <translation>Nous vous accordons une licence personnelle, non exclusive et non transférable pour installer et utiliser le programme sur des ordinateurs que vous possédez ou contrôlez, pour une utilisation avec des appareils Kettara.</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>Restrictions</translation>
    </message>
    <message>
        <source>You may not sell, rent or sublicense the program, remove its notices, or use it to break the law or to harm others. The open-source parts of the program remain under their own licences, which this agreement does not limit.</source>
        <translation>Vous ne pouvez pas vendre, louer ou sous-licencier le programme, en retirer les mentions, ni l&apos;utiliser pour enfreindre la loi ou nuire à autrui. Les parties libres du programme restent soumises à leurs propres licences, que le présent contrat ne limite pas.</translation>
    </message>
    <message>
        <source>Privacy notices</source>
        <translation>Mentions relatives à la confidentialité</translation>
    </message>
    <message>
        <source>To show balances, rates and history, the program asks our services and public block-chain services about the addresses of your wallets. It sends no private key, password or PIN. A debug log is sent to our support only when you choose to send it.</source>
        <translation>Pour afficher les soldes, les cours et l&apos;historique, le programme interroge nos services et des services publics de blockchain sur les adresses de vos portefeuilles. Il n&apos;envoie aucune clé privée, aucun mot de passe ni PIN. Un journal de débogage n&apos;est envoyé à notre assistance que si vous choisissez de l&apos;envoyer.</translation>
    </message>
    <message>
        <source>Open-source notices</source>
        <translation>Mentions des logiciels libres</translation>
    </message>
    <message>
        <source>The program includes open-source software, fonts and pictures. Their notices and licences are listed under Licences in the settings.</source>
        <translation>Le programme inclut des logiciels libres, des polices et des images. Leurs mentions et licences sont listées sous Licences dans les paramètres.</translation>
    </message>
    <message>
        <source>Intellectual property notices</source>
        <translation>Mentions de propriété intellectuelle</translation>
    </message>
    <message>
        <source>The program, its name and its logos belong to Halvern or its licensors. Names of currencies and services belong to their owners.</source>
        <translation>Le programme, son nom et ses logos appartiennent à Halvern ou à ses concédants. Les noms des devises et des services appartiennent à leurs propriétaires.</translation>
    </message>
    <message>
        <source>Disclaimers and limitations of liability</source>
        <translation>Exclusions et limitations de responsabilité</translation>
    </message>
    <message>
        <source>The program is provided as it is, without warranties of any kind, as far as the law allows. Crypto-currency transactions cannot be undone; check every address and amount on your device before you confirm. As far as the law allows, we are not liable for lost funds, lost profits or indirect damages arising from the use of the program.</source>
        <translation>Le programme est fourni en l&apos;état, sans garantie d&apos;aucune sorte, dans la mesure permise par la loi. Les transactions en cryptomonnaies sont irréversibles&#xa0;; vérifiez chaque adresse et chaque montant sur votre appareil avant de confirmer. Dans la mesure permise par la loi, nous ne sommes pas responsables des fonds perdus, des pertes de bénéfices ou des dommages indirects résultant de l&apos;utilisation du programme.</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Dispositions diverses</translation>
    </message>
    <message>
        <source>If a part of this agreement is found unenforceable, the rest remains in force. We may update this agreement with new versions of the program; the program shows the new text for your acceptance.</source>
        <translation>Si une partie du présent contrat est jugée inapplicable, le reste demeure en vigueur. Nous pouvons mettre à jour ce contrat avec de nouvelles versions du programme&#xa0;; le programme vous présente alors le nouveau texte pour acceptation.</translation>
    </message>
    <message>
        <source>The gas price of this transaction is 0, so it was not given to your device to sign. Choose a gas price above 0 and try again.</source>
        <translation>Le prix du gas de cette transaction est 0, elle n&apos;a donc pas été confiée à votre appareil pour signature. Choisissez un prix du gas supérieur à 0 et réessayez.</translation>
    </message>
    <message>
        <source>The fee of this transaction is 0, so it was not given to your device to sign. Choose a fee above 0 and try again.</source>
        <translation>Les frais de cette transaction sont de 0, elle n&apos;a donc pas été confiée à votre appareil pour signature. Choisissez des frais supérieurs à 0 et réessayez.</translation>
    </message>
    <message>
        <source>The answer of your device could not be read, so nothing was sent. Please try again.</source>
        <translation>La réponse de votre appareil n’a pas pu être lue, rien n’a donc été envoyé. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The server could not be reached, so it is not known whether the signed transaction was sent. Look at the wallet&apos;s transactions before you send again, and check your network connection or %1.</source>
        <translation>Le serveur est injoignable, on ne sait donc pas si la transaction signée a été envoyée. Consultez les transactions du portefeuille avant de renvoyer, et vérifiez votre connexion réseau ou %1.</translation>
    </message>
    <message>
        <source>The server answered with an error, so the signed transaction was not sent: nothing was paid or replaced. Please try again later, or check %1.</source>
        <translation>Le serveur a répondu par une erreur, la transaction signée n’a donc pas été envoyée&#xa0;: rien n’a été payé ni remplacé. Veuillez réessayer plus tard ou consulter %1.</translation>
    </message>
    <message>
        <source>The server answered with an error. Please try again later, or check %1.</source>
        <translation>Le serveur a répondu par une erreur. Veuillez réessayer plus tard ou consulter %1.</translation>
    </message>
    <message>
        <source>The server could not be reached, so the signed transaction was not sent: nothing was paid or replaced. Please check your network connection or %1.</source>
        <translation>Le serveur est injoignable, la transaction signée n’a donc pas été envoyée&#xa0;: rien n’a été payé ni remplacé. Veuillez vérifier votre connexion réseau ou %1.</translation>
    </message>
    <message>
        <source>The network refused the transaction, so nothing was paid or replaced: %1</source>
        <translation>Le réseau a refusé la transaction, rien n’a donc été payé ni remplacé : %1</translation>
    </message>
</context>
<context>
    <name>Handlers</name>
    <message>
        <source>Wallet password</source>
        <translation>Mot de passe du portefeuille</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Saisissez le mot de passe pour vérifier que le mot de passe et le PIN du portefeuille sont corrects.</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Vérifier le portefeuille</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Veuillez saisir le PIN du portefeuille sur votre Kettara pour vérifier le mot de passe et le PIN du portefeuille.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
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
        <translation>Cliquez ici pour plus d&apos;informations sur %1</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Réseau %1</translation>
    </message>
    <message>
        <source>Customized %1 network settings!</source>
        <translation>Paramètres du réseau %1 personnalisés&#xa0;!</translation>
    </message>
    <message>
        <source>Details not available.</source>
        <translation>Détails indisponibles.</translation>
    </message>
    <message>
        <source>24H range</source>
        <translation>Fourchette 24 h</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Capitalisation</translation>
    </message>
    <message>
        <source>24 hour trading volume</source>
        <translation>Volume d&apos;échanges sur 24 heures</translation>
    </message>
    <message>
        <source>Fully diluted valuation</source>
        <translation>Valorisation entièrement diluée</translation>
    </message>
    <message>
        <source>Circulating supply</source>
        <translation>Offre en circulation</translation>
    </message>
    <message>
        <source>Total supply</source>
        <translation>Offre totale</translation>
    </message>
    <message>
        <source>%1 price chart (%2)</source>
        <translation>Graphique du cours de %1 (%2)</translation>
    </message>
    <message>
        <source>Last updated %2. Currency %1</source>
        <translation>Dernière mise à jour&#xa0;: %2. Devise&#xa0;: %1</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Provided By %1</source>
        <translation>Fourni par %1</translation>
    </message>
</context>
<context>
    <name>Init</name>
    <message>
        <source>Tx ID: </source>
        <translation>ID de tx&#xa0;: </translation>
    </message>
    <message>
        <source>%3: %1
(%2)</source>
        <translation>%3&#xa0;: %1
(%2)</translation>
    </message>
    <message>
        <source>%2: %1</source>
        <translation>%2&#xa0;: %1</translation>
    </message>
    <message>
        <source>Abstain from voting</source>
        <translation>S&apos;abstenir de voter</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Vote de défiance</translation>
    </message>
    <message>
        <source>Vote for dRep
%1</source>
        <translation>Voter pour le dRep
%1</translation>
    </message>
</context>
<context>
    <name>KtBackup</name>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>ACTION REQUISE SUR L&apos;APPAREIL</translation>
    </message>
    <message>
        <source>Please follow the instructions on your device to continue the backup.</source>
        <translation>Veuillez suivre les instructions sur votre appareil pour poursuivre la sauvegarde.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>La sauvegarde a échoué avec une erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Update View only device?</source>
        <translation>Mettre à jour l&apos;appareil en lecture seule&#xa0;?</translation>
    </message>
    <message>
        <source>View only device was detected. Do you want to update it to reflect current backup?</source>
        <translation>Un appareil en lecture seule a été détecté. Voulez-vous le mettre à jour selon la sauvegarde actuelle&#xa0;?</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Enter your new password for View only mode. This password will be used to unlock your device in View only mode.</source>
        <translation>Saisissez votre nouveau mot de passe pour le mode lecture seule. Ce mot de passe servira à déverrouiller votre appareil en mode lecture seule.</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>Nom de la sauvegarde</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Veuillez choisir un nom pour votre sauvegarde</translation>
    </message>
    <message>
        <source>GENERATING BACKUP</source>
        <translation>CRÉATION DE LA SAUVEGARDE</translation>
    </message>
    <message>
        <source>Please wait ... </source>
        <translation>Veuillez patienter... </translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Sauvegarde réussie</translation>
    </message>
    <message>
        <source>Your backup completed successfully.</source>
        <translation>Votre sauvegarde s&apos;est terminée avec succès.</translation>
    </message>
    <message>
        <source>Your backup completed successfully. Please remove the MicroSD card from the Kettara and store it someplace safe. Remember that the encryption on the MicroSD is only as strong as your password/PIN combination!</source>
        <translation>Votre sauvegarde s&apos;est terminée avec succès. Retirez la carte MicroSD du Kettara et conservez-la en lieu sûr. N&apos;oubliez pas que le chiffrement de la MicroSD n&apos;est pas plus solide que votre combinaison mot de passe/PIN&#xa0;!</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>Carte SD</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to an &lt;b&gt;SD card&lt;/b&gt;. Before you backup, make sure your Kettara has an SD card inserted.</source>
        <translation>Sauvegarde les données CHIFFRÉES de vos portefeuilles sur une &lt;b&gt;carte SD&lt;/b&gt;. Avant la sauvegarde, assurez-vous qu&apos;une carte SD est insérée dans votre Kettara.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL&lt;/b&gt; mark your wallets as backed up.</source>
        <translation>Ceci &lt;b&gt;VA&lt;/b&gt; marquer vos portefeuilles comme sauvegardés.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to a series of &lt;b&gt;QR codes&lt;/b&gt;. Once printed these can be stored in a secure location.</source>
        <translation>Sauvegarde les données CHIFFRÉES de vos portefeuilles sous forme d&apos;une série de &lt;b&gt;codes QR&lt;/b&gt;. Une fois imprimés, ils peuvent être conservés en lieu sûr.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL NOT&lt;/b&gt; mark your wallets as backed up. </source>
        <translation>Ceci &lt;b&gt;NE VA PAS&lt;/b&gt; marquer vos portefeuilles comme sauvegardés. </translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>En savoir plus</translation>
    </message>
</context>
<context>
    <name>KtComboBoxSearch</name>
    <message>
        <source>Type here to search</source>
        <translation>Saisissez ici pour rechercher</translation>
    </message>
</context>
<context>
    <name>KtCurrencies</name>
    <message>
        <source>Unknown ID: 0x</source>
        <translation>ID inconnu&#xa0;: 0x</translation>
    </message>
</context>
<context>
    <name>KtCustomNetworksSettings</name>
    <message>
        <source>Editing %1</source>
        <translation>Modification de %1</translation>
    </message>
    <message>
        <source>Chain ID shouldn&apos;t be empty!</source>
        <translation>L&apos;ID de chaîne ne doit pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>Chain ID is too large!</source>
        <translation>L&apos;ID de chaîne est trop grand&#xa0;!</translation>
    </message>
    <message>
        <source>Network name shouldn&apos;t be empty!</source>
        <translation>Le nom du réseau ne doit pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>RPC URL shouldn&apos;t be empty!</source>
        <translation>L&apos;URL RPC ne doit pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>Symbol shouldn&apos;t be empty!</source>
        <translation>Le symbole ne doit pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be empty!</source>
        <translation>Les décimales ne doivent pas être vides&#xa0;!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be more than 77!</source>
        <translation>Les décimales ne doivent pas dépasser 77&#xa0;!</translation>
    </message>
    <message>
        <source>Network with this chain ID already exists!</source>
        <translation>Un réseau avec cet ID de chaîne existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid number of decimals.</source>
        <translation>Nombre de décimales non valide.</translation>
    </message>
    <message>
        <source>RPC URL is invalid!</source>
        <translation>L&apos;URL RPC n&apos;est pas valide&#xa0;!</translation>
    </message>
    <message>
        <source>Chain ID is invalid! RPC returned ID %1.</source>
        <translation>L&apos;ID de chaîne n&apos;est pas valide&#xa0;! Le RPC a renvoyé l&apos;ID %1.</translation>
    </message>
    <message>
        <source>API key is invalid!</source>
        <translation>La clé API n&apos;est pas valide&#xa0;!</translation>
    </message>
    <message>
        <source>Warning: explorer URL is invalid! Only basic wallet info will be available.</source>
        <translation>Avertissement&#xa0;: l&apos;URL de l&apos;explorateur n&apos;est pas valide&#xa0;! Seules les informations de base du portefeuille seront disponibles.</translation>
    </message>
    <message>
        <source>Network successfully added.</source>
        <translation>Réseau ajouté.</translation>
    </message>
    <message>
        <source>Network successfully updated.</source>
        <translation>Réseau mis à jour.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>An error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Une erreur s&apos;est produite, veuillez contacter l&apos;assistance et lui communiquer ces informations&#xa0;: 0x%1</translation>
    </message>
    <message>
        <source>(modified)</source>
        <translation>(modifié)</translation>
    </message>
    <message>
        <source>(predefined)</source>
        <translation>(prédéfini)</translation>
    </message>
    <message>
        <source>Network settings successfully reset.</source>
        <translation>Paramètres du réseau réinitialisés.</translation>
    </message>
    <message>
        <source>Remove %1 Network</source>
        <translation>Supprimer le réseau %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this network? This will also remove all custom token definitions on this network.</source>
        <translation>Voulez-vous vraiment supprimer ce réseau&#xa0;? Toutes les définitions de jetons personnalisés de ce réseau seront également supprimées.</translation>
    </message>
    <message>
        <source>Network successfully removed.</source>
        <translation>Réseau supprimé.</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Sélectionner le réseau</translation>
    </message>
    <message>
        <source>Add new custom network</source>
        <translation>Ajouter un réseau personnalisé</translation>
    </message>
    <message>
        <source>Adding new custom network</source>
        <translation>Ajout d&apos;un réseau personnalisé</translation>
    </message>
    <message>
        <source>Chain ID (required):</source>
        <translation>ID de chaîne (obligatoire)&#xa0;:</translation>
    </message>
    <message>
        <source>Can&apos;t change value on predefined network</source>
        <translation>Impossible de modifier la valeur d&apos;un réseau prédéfini</translation>
    </message>
    <message>
        <source>Please enter Chain ID here, only numbers, no white spaces!</source>
        <translatorcomment>Short form: the chain ID field&apos;s placeholder has a fixed width.</translatorcomment>
        <translation>Saisir l&apos;ID de chaîne, chiffres uniquement, sans espaces&#xa0;!</translation>
    </message>
    <message>
        <source>Search EVM networks</source>
        <translation>Rechercher des réseaux EVM</translation>
    </message>
    <message>
        <source>Enter Network name/Chain ID</source>
        <translation>Saisir le nom du réseau/l&apos;ID de chaîne</translation>
    </message>
    <message>
        <source>Include Testnets</source>
        <translation>Inclure les testnets</translation>
    </message>
    <message>
        <source>Test network</source>
        <translation>Réseau de test</translation>
    </message>
    <message>
        <source>Deprecated network</source>
        <translation>Réseau obsolète</translation>
    </message>
    <message>
        <source>Incubating network</source>
        <translation>Réseau en incubation</translation>
    </message>
    <message>
        <source>Network name (required):</source>
        <translation>Nom du réseau (obligatoire)&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter network name here</source>
        <translation>Veuillez saisir ici le nom du réseau</translation>
    </message>
    <message>
        <source>RPC URL (required):</source>
        <translation>URL RPC (obligatoire)&#xa0;:</translation>
    </message>
    <message>
        <source>Leave empty to use default RPC URL</source>
        <translation>Laissez vide pour utiliser l&apos;URL RPC par défaut</translation>
    </message>
    <message>
        <source>Please enter RPC URL here</source>
        <translation>Veuillez saisir ici l&apos;URL RPC</translation>
    </message>
    <message>
        <source>Select RPC URL</source>
        <translation>Sélectionner l&apos;URL RPC</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Temps de réponse</translation>
    </message>
    <message>
        <source>RPC blockheight not up to date.</source>
        <translation>La hauteur de bloc du RPC n&apos;est pas à jour.</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Injoignable</translation>
    </message>
    <message>
        <source>Symbol (required):</source>
        <translation>Symbole (obligatoire)&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter symbol here</source>
        <translation>Veuillez saisir ici le symbole</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Décimales&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter decimal places here</source>
        <translation>Veuillez saisir ici les décimales</translation>
    </message>
    <message>
        <source>Explorer URL (optional):</source>
        <translation>URL de l&apos;explorateur (facultatif)&#xa0;:</translation>
    </message>
    <message>
        <source>Leave empty to use default explorer URL</source>
        <translation>Laissez vide pour utiliser l&apos;URL de l&apos;explorateur par défaut</translation>
    </message>
    <message>
        <source>Please enter explorer URL here</source>
        <translation>Veuillez saisir ici l&apos;URL de l&apos;explorateur</translation>
    </message>
    <message>
        <source>API key (optional):</source>
        <translation>Clé API (facultatif)&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter %1API key here, if you have it</source>
        <translation>Saisissez ici votre clé %1API, si vous en avez une</translation>
    </message>
    <message>
        <source>Update network</source>
        <translation>Mettre à jour le réseau</translation>
    </message>
    <message>
        <source>Save network</source>
        <translation>Enregistrer le réseau</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KtCustomTokens</name>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Adresse du contrat</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Adresse du jeton</translation>
    </message>
    <message>
        <source>No wallets detected</source>
        <translation>Aucun portefeuille détecté</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Sélectionner le réseau</translation>
    </message>
    <message>
        <source>Selected network</source>
        <translation>Réseau sélectionné</translation>
    </message>
    <message>
        <source>Select token type</source>
        <translation>Sélectionner le type de jeton</translation>
    </message>
    <message>
        <source>Selected token type</source>
        <translation>Type de jeton sélectionné</translation>
    </message>
    <message>
        <source>Select token</source>
        <translation>Sélectionner le jeton</translation>
    </message>
    <message>
        <source>Selected token</source>
        <translation>Jeton sélectionné</translation>
    </message>
    <message>
        <source>Add new custom %1 token</source>
        <translation>Ajouter un nouveau jeton %1 personnalisé</translation>
    </message>
    <message>
        <source>Please enter %1 here</source>
        <translation>Veuillez saisir ici %1</translation>
    </message>
    <message>
        <source>Searching for symbol information...</source>
        <translation>Recherche des informations du symbole...</translation>
    </message>
    <message>
        <source>Searching for contract information...</source>
        <translation>Recherche des informations du contrat...</translation>
    </message>
    <message>
        <source>The following information was auto-obtained from the blockchain:</source>
        <translation>Les informations suivantes ont été obtenues automatiquement depuis la blockchain&#xa0;:</translation>
    </message>
    <message>
        <source>Some fields could not be auto-obtained, please enter that information manually.</source>
        <translation>Certains champs n&apos;ont pas pu être obtenus automatiquement, veuillez saisir ces informations manuellement.</translation>
    </message>
    <message>
        <source>Could not fetch contract data, please enter information manually.</source>
        <translation>Impossible de récupérer les données du contrat, veuillez saisir les informations manuellement.</translation>
    </message>
    <message>
        <source>Unsupported token type.</source>
        <translation>Type de jeton non pris en charge.</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Décimales&#xa0;:</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>Nom complet&#xa0;:</translation>
    </message>
    <message>
        <source>Short name / Ticker:</source>
        <translation>Nom court / Ticker&#xa0;:</translation>
    </message>
    <message>
        <source>A token with that name already exists.</source>
        <translation>Un jeton portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Invalid number of decimals.</source>
        <translation>Nombre de décimales non valide.</translation>
    </message>
    <message>
        <source>A token with that Short Name/Ticker already exists.</source>
        <translation>Un jeton avec ce nom court/ticker existe déjà.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>An unknown error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Une erreur inconnue s&apos;est produite, veuillez contacter l&apos;assistance et lui communiquer ces informations&#xa0;: 0x%1</translation>
    </message>
    <message>
        <source>Adding new token</source>
        <translation>Ajout d&apos;un nouveau jeton</translation>
    </message>
    <message>
        <source>Editing: %1</source>
        <translation>Modification&#xa0;: %1</translation>
    </message>
    <message>
        <source>That is not a valid %1 %2.</source>
        <translation>Valeur non valide pour %2 %1.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Définitions de jetons personnalisés</translation>
    </message>
    <message>
        <source>No wallets of this type exist.</source>
        <translation>Aucun portefeuille de ce type n&apos;existe.</translation>
    </message>
    <message>
        <source>This token type is not supported.</source>
        <translation>Ce type de jeton n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Token deprecated!</source>
        <translation>Jeton obsolète&#xa0;!</translation>
    </message>
    <message>
        <source>It seems this token is deprecated and no longer in use or it has moved to it&apos;s own blockchain!</source>
        <translation>Il semble que ce jeton soit obsolète et ne soit plus utilisé, ou qu&apos;il ait migré vers sa propre blockchain&#xa0;!</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Cliquez ici</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Would you like to continue regardless?</source>
        <translation>Voulez-vous continuer malgré tout&#xa0;?</translation>
    </message>
    <message>
        <source>Please enter the number of decimal places</source>
        <translation>Veuillez saisir le nombre de décimales</translation>
    </message>
    <message>
        <source>Invalid number of decimal places</source>
        <translation>Nombre de décimales non valide</translation>
    </message>
    <message>
        <source>Please enter the full name</source>
        <translation>Veuillez saisir le nom complet</translation>
    </message>
    <message>
        <source>Please enter the short name</source>
        <translation>Veuillez saisir le nom court</translation>
    </message>
    <message>
        <source>Please first select token network</source>
        <translation>Veuillez d&apos;abord sélectionner le réseau du jeton</translation>
    </message>
    <message>
        <source>Custom token created successfully.</source>
        <translation>Jeton personnalisé créé.</translation>
    </message>
    <message>
        <source>Custom token saved successfully.</source>
        <translation>Jeton personnalisé enregistré.</translation>
    </message>
    <message>
        <source>internal error TZVR -1</source>
        <translation>erreur interne TZVR -1</translation>
    </message>
    <message>
        <source>Already exists!</source>
        <translation>Existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>A token with this contract address already exists named &apos;%1&apos;.

 Would you like to enable it instead?</source>
        <translation>Un jeton avec cette adresse de contrat existe déjà sous le nom «&#xa0;%1&#xa0;».

 Voulez-vous plutôt l&apos;activer&#xa0;?</translation>
    </message>
    <message>
        <source>Token %1 was enabled</source>
        <translation>Le jeton %1 a été activé</translation>
    </message>
    <message>
        <source>A token with this contract address already exists!</source>
        <translation>Un jeton avec cette adresse de contrat existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Token %1 was not enabled</source>
        <translation>Le jeton %1 n&apos;a pas été activé</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later.</source>
        <translation>Voulez-vous vraiment supprimer ce jeton&#xa0;? Cela n&apos;affecte pas le solde du jeton et vous pourrez toujours le rajouter plus tard.</translation>
    </message>
    <message>
        <source>Token successfully removed.</source>
        <translation>Jeton supprimé.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <source>Searching for new token definitions... please wait!</source>
        <translation>Recherche de nouvelles définitions de jetons... veuillez patienter&#xa0;!</translation>
    </message>
    <message>
        <source>No new custom token definitions were found.</source>
        <translation>Aucune nouvelle définition de jeton personnalisé n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>Select network first</source>
        <translation>Sélectionnez d&apos;abord le réseau</translation>
    </message>
    <message>
        <source>Automatic detection not available on %1 network</source>
        <translation>Détection automatique indisponible sur le réseau %1</translation>
    </message>
    <message>
        <source>Save Token</source>
        <translation>Enregistrer le jeton</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Natif</translation>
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
        <translation>NOM DE COMPTE NON VALIDE&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Aucun pool de staking disponible&#xa0;! Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>The wallet is no longer on the device.</source>
        <translation>Le portefeuille n&apos;est plus sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Kettara</source>
        <translation>Confirmez le nouveau nom du portefeuille sur votre Kettara</translation>
    </message>
    <message>
        <source>Collection: %1</source>
        <translation>Collection&#xa0;: %1</translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Nom de la collection&#xa0;: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID de la collection&#xa0;: </translation>
    </message>
    <message>
        <source>You haven&apos;t selected a delegate type for this KtListView or it doesn&apos;t exists!</source>
        <translation>Vous n&apos;avez pas sélectionné de type de délégué pour ce KtListView, ou il n&apos;existe pas&#xa0;!</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Réseau %1</translation>
    </message>
</context>
<context>
    <name>KtEditMenu</name>
    <message>
        <source>Cut %1</source>
        <translation>Couper %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>Coller %1</translation>
    </message>
</context>
<context>
    <name>KtExportSettings</name>
    <message>
        <source>Please choose which settings do you wish to export:</source>
        <translation>Veuillez choisir les paramètres à exporter&#xa0;:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Jetons personnalisés</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Réseaux personnalisés</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Devises affichées/masquées</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Appareil en lecture seule</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Select at leat one setting type to export</source>
        <translation>Sélectionnez au moins un type de paramètre à exporter</translation>
    </message>
    <message>
        <source>Generate QRs</source>
        <translation>Générer les QR</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Error creating export data. (DD %1)</source>
        <translation>Erreur lors de la création des données d&apos;exportation. (DD %1)</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Veuillez choisir un fichier</translation>
    </message>
    <message>
        <source>Kettara Settings (*.kettaraSettings)</source>
        <translation>Paramètres Kettara (*.kettaraSettings)</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Settings file has been saved.</source>
        <translation>Le fichier de paramètres a été enregistré.</translation>
    </message>
    <message>
        <source>Saving settings file has failed.</source>
        <translation>L&apos;enregistrement du fichier de paramètres a échoué.</translation>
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
        <translation>Dollar américain</translation>
    </message>
    <message>
        <source>Japanese yen</source>
        <translation>Yen japonais</translation>
    </message>
    <message>
        <source>Chinese yuan</source>
        <translation>Yuan chinois</translation>
    </message>
    <message>
        <source>Russian ruble</source>
        <translation>Rouble russe</translation>
    </message>
    <message>
        <source>Swiss franc</source>
        <translation>Franc suisse</translation>
    </message>
    <message>
        <source>Australian dollar</source>
        <translation>Dollar australien</translation>
    </message>
    <message>
        <source>Canadian dollar</source>
        <translation>Dollar canadien</translation>
    </message>
    <message>
        <source>Indian rupee</source>
        <translation>Roupie indienne</translation>
    </message>
    <message>
        <source>Hong Kong dollar</source>
        <translation>Dollar de Hong Kong</translation>
    </message>
    <message>
        <source>South Korean won</source>
        <translation>Won sud-coréen</translation>
    </message>
    <message>
        <source>South African rand</source>
        <translation>Rand sud-africain</translation>
    </message>
    <message>
        <source>Mexican peso</source>
        <translation>Peso mexicain</translation>
    </message>
    <message>
        <source>Singapore dollar</source>
        <translation>Dollar de Singapour</translation>
    </message>
    <message>
        <source>Turkish lira</source>
        <translation>Livre turque</translation>
    </message>
    <message>
        <source>Brazilian real</source>
        <translation>Réal brésilien</translation>
    </message>
    <message>
        <source>Pound sterling</source>
        <translation>Livre sterling</translation>
    </message>
    <message>
        <source>New Zealand dollar</source>
        <translation>Dollar néo-zélandais</translation>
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
        <translation>Vos paramètres ont été importés&#xa0;!</translation>
    </message>
    <message>
        <source>Importing data... please wait!</source>
        <translation>Importation des données... veuillez patienter&#xa0;!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Saisissez votre nouveau mot de passe pour l&apos;appareil en lecture seule. Ce mot de passe servira à déverrouiller votre appareil en lecture seule.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Restores your exported settings from a file.</source>
        <translation>Restaure vos paramètres exportés à partir d&apos;un fichier.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your settings from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Restaure vos paramètres à partir d&apos;une série de codes QR imprimés. Vous aurez besoin d&apos;une caméra ou de photos des pages.</translation>
    </message>
    <message>
        <source>The following settings can be imported:</source>
        <translation>Les paramètres suivants peuvent être importés&#xa0;:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Import file doesn&apos;t contain data of this setting type</source>
        <translation>Le fichier d&apos;importation ne contient pas de données de ce type de paramètre</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Jetons personnalisés</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Réseaux personnalisés</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Devises affichées/masquées</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Appareil en lecture seule</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Veuillez connecter une webcam à votre ordinateur. Notez qu&apos;il peut être nécessaire de redémarrer l&apos;application Kettara après avoir connecté une webcam.</translation>
    </message>
    <message>
        <source>IMPORTED %1/%2</source>
        <translation>IMPORTÉ %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Scannez ou importez au moins une image pour voir les parties manquantes.</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Vous devez scanner toutes les parties. Celle-ci manque encore.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>No suitable data detected</source>
        <translation>Aucune donnée exploitable détectée</translation>
    </message>
    <message>
        <source>Select at leat one setting type to import</source>
        <translation>Sélectionnez au moins un type de paramètre à importer</translation>
    </message>
    <message>
        <source>Load from image</source>
        <translation>Charger depuis une image</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Veuillez choisir un fichier</translation>
    </message>
    <message>
        <source>Kettara Settings (*.kettaraSettings)</source>
        <translation>Paramètres Kettara (*.kettaraSettings)</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Veuillez choisir un fichier contenant des codes QR</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Fichiers image (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Error importing settings data. (File %1)</source>
        <translation>Erreur lors de l&apos;importation des paramètres. (Fichier %1)</translation>
    </message>
</context>
<context>
    <name>KtNativeEventFilter</name>
    <message>
        <source>Select folder to save the files in</source>
        <translation>Sélectionnez le dossier où enregistrer les fichiers</translation>
    </message>
</context>
<context>
    <name>KtPopup</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Plus d&apos;infos</translation>
    </message>
</context>
<context>
    <name>KtPreferences</name>
    <message>
        <source>Don&apos;t use</source>
        <translation>Ne pas utiliser</translation>
    </message>
    <message>
        <source>Always use</source>
        <translation>Toujours utiliser</translation>
    </message>
    <message>
        <source>Use for current session</source>
        <translation>Utiliser pour cette session</translation>
    </message>
    <message>
        <source>Wipe &amp; Don&apos;t use</source>
        <translation>Effacer et ne pas utiliser</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Currently N/A</source>
        <translation>Indisponible pour l&apos;instant</translation>
    </message>
    <message>
        <source>Update firmware first</source>
        <translation>Mettez d&apos;abord à jour le firmware</translation>
    </message>
    <message>
        <source>Set up in OS</source>
        <translation>Configurer dans le système</translation>
    </message>
    <message>
        <source>Legacy (P2PKH)</source>
        <translation>Legacy (P2PKH)</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Segwit compatible (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Native Segwit Pubkey Hash (P2WPKH)</source>
        <translation>Segwit natif, hash de clé publique (P2WPKH)</translation>
    </message>
    <message>
        <source>Select theme</source>
        <translation>Sélectionner le thème</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>Fiat de comparaison</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>AI Translated</source>
        <translation>Traduit par IA</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>Utiliser la biométrie</translation>
    </message>
    <message>
        <source>By enabling biometric authentication (such as Touch ID, Face ID on macOS or Windows Hello on Windows), you consent to using your device’s built-in biometric security features to securely store and access your passwords.&lt;br&gt;</source>
        <translation>En activant l&apos;authentification biométrique (comme Touch ID ou Face ID sur macOS, ou Windows Hello sous Windows), vous consentez à utiliser les fonctions de sécurité biométrique intégrées de votre appareil pour stocker vos mots de passe et y accéder en toute sécurité.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your biometric data (fingerprint, facial recognition) is never shared with us and remains securely stored on your device.</source>
        <translation>Vos données biométriques (empreinte digitale, reconnaissance faciale) ne sont jamais partagées avec nous et restent stockées en toute sécurité sur votre appareil.</translation>
    </message>
    <message>
        <source>This feature enhances security by allowing only you to access your stored credentials.</source>
        <translation>Cette fonction renforce la sécurité en vous permettant, à vous seul, d&apos;accéder à vos identifiants stockés.</translation>
    </message>
    <message>
        <source>You can disable biometric authentication at any time in your system settings or Kettara Desktop Application.</source>
        <translation>Vous pouvez désactiver l&apos;authentification biométrique à tout moment dans les paramètres du système ou dans l&apos;application de bureau Kettara.</translation>
    </message>
    <message>
        <source>By proceeding, you acknowledge and agree to use biometric authentication for password storage on this device.</source>
        <translation>En continuant, vous reconnaissez et acceptez d&apos;utiliser l&apos;authentification biométrique pour stocker les mots de passe sur cet appareil.</translation>
    </message>
    <message>
        <source>Consent needed</source>
        <translation>Consentement requis</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>J&apos;accepte</translation>
    </message>
    <message>
        <source>I don&apos;t consent</source>
        <translation>Je refuse</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>This will erase all currently stored biometry protected passwords and disable biometry! &lt;br&gt;&lt;br&gt;Are you sure?</source>
        <translation>Tous les mots de passe protégés par biométrie actuellement stockés seront effacés et la biométrie sera désactivée&#xa0;! &lt;br&gt;&lt;br&gt;Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Advanced mode:</source>
        <translation>Mode avancé&#xa0;:</translation>
    </message>
    <message>
        <source>Bitcoin address type used</source>
        <translation>Type d&apos;adresse Bitcoin utilisé</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio:</source>
        <translation>Afficher les devises sans fonds dans le portfolio&#xa0;:</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets:</source>
        <translation>Inclure le solde des portefeuilles masqués&#xa0;:</translation>
    </message>
    <message>
        <source>Automatic update check:</source>
        <translation>Vérification automatique des mises à jour&#xa0;:</translation>
    </message>
    <message>
        <source>Enable WalletConnect:</source>
        <translation>Activer WalletConnect&#xa0;:</translation>
    </message>
    <message>
        <source>Enable wallet name lookups:</source>
        <translation>Activer la recherche de noms de portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>Show banners on main screen:</source>
        <translation>Afficher les bannières sur l&apos;écran principal&#xa0;:</translation>
    </message>
    <message>
        <source>Text zoom factor:</source>
        <translation>Facteur de zoom du texte&#xa0;:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom&#xa0;: </translation>
    </message>
    <message>
        <source>Confirmations until accepted:</source>
        <translation>Confirmations avant acceptation&#xa0;:</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Confirmations&#xa0;: </translation>
    </message>
    <message>
        <source>Warn me if fee exceeds:</source>
        <translation>M&apos;avertir si les frais dépassent&#xa0;:</translation>
    </message>
    <message>
        <source>Amount: </source>
        <translation>Montant&#xa0;: </translation>
    </message>
    <message>
        <source>Inactivity auto log out after:</source>
        <translation>Déconnexion auto après inactivité de&#xa0;:</translation>
    </message>
    <message>
        <source>Minutes: </source>
        <translation>Minutes&#xa0;: </translation>
    </message>
    <message>
        <source>Log events on next application start:</source>
        <translation>Journaliser les événements au prochain démarrage&#xa0;:</translation>
    </message>
    <message>
        <source>Select log folder:</source>
        <translation>Sélectionner le dossier des journaux&#xa0;:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Open log folder:</source>
        <translation>Ouvrir le dossier des journaux&#xa0;:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Send log file to Kettara support:</source>
        <translation>Envoyer le journal à l&apos;assistance Kettara&#xa0;:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>KtQuickFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file&apos;s name.</source>
        <translation>%1 est un dossier&#xa0;: saisissez un nom de fichier.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 ends with a slash, so it names a folder: type a file&apos;s name.</source>
        <translation>%1 se termine par une barre oblique et désigne donc un dossier&#xa0;: saisissez un nom de fichier.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 est un fichier, pas un dossier.</translation>
    </message>
</context>
<context>
    <name>KtRemoveBackup</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? &lt;br&gt;&lt;br&gt;This operation can not be undone!</source>
        <translation>VOULEZ-VOUS VRAIMENT CONTINUER&#xa0;? &lt;br&gt;&lt;br&gt;Cette opération est irréversible&#xa0;!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Confirm removing backup(s) on your Kettara.</source>
        <translation>Confirmez la suppression de la ou des sauvegardes sur votre Kettara.</translation>
    </message>
    <message>
        <source>Failed to delete the following backups:</source>
        <translation>Impossible de supprimer les sauvegardes suivantes&#xa0;:</translation>
    </message>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Sauvegarde sans nom)</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>All selected backups erased successfully.</source>
        <translation>Toutes les sauvegardes sélectionnées ont été effacées.</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>ANNULÉ</translation>
    </message>
    <message>
        <source>Action was cancelled on your device.</source>
        <translation>L&apos;action a été annulée sur votre appareil.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Failed to remove backup(s).</source>
        <translation>Impossible de supprimer la ou les sauvegardes.</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Carte SD manquante</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>Aucune carte SD n&apos;a été détectée.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Échec de la lecture de la MicroSD&#xa0;!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>La lecture de la carte MicroSD a échoué, la carte est peut-être endommagée, corrompue ou mal insérée.</translation>
    </message>
    <message>
        <source>Please choose which backups do you wish to erase:</source>
        <translation>Veuillez choisir les sauvegardes à effacer&#xa0;:</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>Aucune sauvegarde trouvée.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Chargement des sauvegardes...</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message numerus="yes">
        <source>Erase %2 of %1 backup(s)</source>
        <comment>number of backups listed</comment>
        <translation>
            <numerusform>Effacer %2 sur %1 sauvegarde</numerusform>
            <numerusform>Effacer %2 sur %1 sauvegardes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KtReplaceQuestion</name>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KtRestore</name>
    <message>
        <source>SD Card</source>
        <translation>Carte SD</translation>
    </message>
    <message>
        <source>Restores your wallet data from an SD card. Before you restore, make sure your Kettara has an SD card inserted.</source>
        <translation>Restaure les données de vos portefeuilles à partir d&apos;une carte SD. Avant la restauration, assurez-vous qu&apos;une carte SD est insérée dans votre Kettara.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING:&lt;/b&gt; All data on your Kettara will be erased!</source>
        <translation>&lt;b&gt;AVERTISSEMENT&#xa0;:&lt;/b&gt; toutes les données de votre Kettara seront effacées&#xa0;!</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your wallet data from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Restaure les données de vos portefeuilles à partir d&apos;une série de codes QR imprimés. Vous aurez besoin d&apos;une caméra ou de photos des pages.</translation>
    </message>
</context>
<context>
    <name>KtSearch</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Caps lock is on</source>
        <translation>Verr. Maj activé</translation>
    </message>
</context>
<context>
    <name>KtSettings</name>
    <message>
        <source>The settings file could not be made</source>
        <translation>Impossible de créer le fichier de paramètres</translation>
    </message>
    <message>
        <source>The settings file is read-only</source>
        <translation>Le fichier de paramètres est en lecture seule</translation>
    </message>
    <message>
        <source>The device&apos;s identifier could not be read</source>
        <translation>Impossible de lire l&apos;identifiant de l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>KtShowHideCurrency</name>
    <message>
        <source>Core Currencies</source>
        <translation>Devises principales</translation>
    </message>
    <message>
        <source>Core Ethereum Tokens</source>
        <translation>Jetons Ethereum principaux</translation>
    </message>
    <message>
        <source>Ethereum Custom Tokens</source>
        <translation>Jetons personnalisés Ethereum</translation>
    </message>
    <message>
        <source>Ethereum Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Ethereum</translation>
    </message>
    <message>
        <source>Polygon Custom Tokens</source>
        <translation>Jetons personnalisés Polygon</translation>
    </message>
    <message>
        <source>Polygon Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Polygon</translation>
    </message>
    <message>
        <source>BNB Smart Chain Custom Tokens</source>
        <translation>Jetons personnalisés BNB Smart Chain</translation>
    </message>
    <message>
        <source>BNB Smart Chain Test Custom Tokens</source>
        <translation>Jetons personnalisés de test BNB Smart Chain</translation>
    </message>
    <message>
        <source>Huobi Custom Tokens</source>
        <translation>Jetons personnalisés Huobi</translation>
    </message>
    <message>
        <source>Huobi Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Huobi</translation>
    </message>
    <message>
        <source>Fantom Custom Tokens</source>
        <translation>Jetons personnalisés Fantom</translation>
    </message>
    <message>
        <source>Fantom Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Fantom</translation>
    </message>
    <message>
        <source>Cronos Custom Tokens</source>
        <translation>Jetons personnalisés Cronos</translation>
    </message>
    <message>
        <source>Cronos Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Cronos</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Custom Tokens</source>
        <translation>Jetons personnalisés Avalanche C-Chain</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Avalanche C-Chain</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Custom Tokens</source>
        <translation>Jetons personnalisés BNB Beacon Chain</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Test Custom Tokens</source>
        <translation>Jetons personnalisés de test BNB Beacon Chain</translation>
    </message>
    <message>
        <source>Cardano Custom Tokens</source>
        <translation>Jetons personnalisés Cardano</translation>
    </message>
    <message>
        <source>Cardano Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Cardano</translation>
    </message>
    <message>
        <source>Solana Custom Tokens</source>
        <translation>Jetons personnalisés Solana</translation>
    </message>
    <message>
        <source>Solana Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Solana</translation>
    </message>
    <message>
        <source>Velas Custom Tokens</source>
        <translation>Jetons personnalisés Velas</translation>
    </message>
    <message>
        <source>Velas Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Velas</translation>
    </message>
    <message>
        <source>Velas Native Custom Tokens</source>
        <translation>Jetons personnalisés natifs Velas</translation>
    </message>
    <message>
        <source>Velas Native Test Custom Tokens</source>
        <translation>Jetons personnalisés de test natifs Velas</translation>
    </message>
    <message>
        <source>Tron Custom Tokens</source>
        <translation>Jetons personnalisés Tron</translation>
    </message>
    <message>
        <source>Tron Test Custom Tokens</source>
        <translation>Jetons personnalisés de test Tron</translation>
    </message>
    <message>
        <source>Custom Networks</source>
        <translation>Réseaux personnalisés</translation>
    </message>
    <message>
        <source>Custom Networks Tokens</source>
        <translation>Jetons des réseaux personnalisés</translation>
    </message>
    <message>
        <source>Type here to search currencies...</source>
        <translation>Saisissez ici pour rechercher des devises...</translation>
    </message>
    <message>
        <source>You must disable %1 tokens first!</source>
        <translation>Vous devez d&apos;abord désactiver les jetons %1&#xa0;!</translation>
    </message>
</context>
<context>
    <name>KtTransactions</name>
    <message>
        <source> - rate limit reached!</source>
        <translation> - limite de requêtes atteinte&#xa0;!</translation>
    </message>
</context>
<context>
    <name>KtUpdateFirmware</name>
    <message>
        <source>Current device firmware: %1</source>
        <translation>Firmware actuel de l&apos;appareil&#xa0;: %1</translation>
    </message>
    <message>
        <source>Check for firmware update</source>
        <translation>Rechercher une mise à jour du firmware</translation>
    </message>
</context>
<context>
    <name>KtUpdateSoftware</name>
    <message>
        <source>Current application version: %1</source>
        <translation>Version actuelle de l&apos;application&#xa0;: %1</translation>
    </message>
    <message>
        <source>Check for software update</source>
        <translation>Rechercher une mise à jour du logiciel</translation>
    </message>
</context>
<context>
    <name>KtValue</name>
    <message>
        <source>Illegal multiplier</source>
        <translation>Multiplicateur non valide</translation>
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
        <translation>Créez, mettez à jour ou supprimez l&apos;appareil Kettara en lecture seule.&lt;br&gt;&lt;br&gt;Cette option vous permet de voir tous vos portefeuilles de cryptomonnaies sans connecter l&apos;appareil Kettara réel (avec des fonctions limitées, voir ci-dessous).&lt;br&gt;&lt;br&gt;Seules les adresses publiques des portefeuilles sont copiées. Les clés privées restent en sécurité sur votre appareil Kettara.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>View only mode features:</source>
        <translation>Fonctions du mode lecture seule&#xa0;:</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portfolio</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recevoir</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>Mes NFT</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Ajouter un portefeuille</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Update View only device</source>
        <translation>Mettre à jour l&apos;appareil en lecture seule</translation>
    </message>
    <message>
        <source>Create View only device</source>
        <translation>Créer un appareil en lecture seule</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Saisissez votre nouveau mot de passe pour l&apos;appareil en lecture seule. Ce mot de passe servira à déverrouiller votre appareil en lecture seule.</translation>
    </message>
    <message>
        <source>Remove View only device</source>
        <translation>Supprimer l&apos;appareil en lecture seule</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error removing View only device. Error code: %1</source>
        <translation>Erreur lors de la suppression de l&apos;appareil en lecture seule. Code d&apos;erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Device removed</source>
        <translation>Appareil supprimé</translation>
    </message>
    <message>
        <source>View only device was removed.</source>
        <translation>L&apos;appareil en lecture seule a été supprimé.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>You are sure you want to remove View only device?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;appareil en lecture seule&#xa0;?</translation>
    </message>
</context>
<context>
    <name>KtWarningWindow</name>
    <message>
        <source>You must enable Advanced mode to use this feature.</source>
        <translation>Vous devez activer le mode avancé pour utiliser cette fonction.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Ouvrir les préférences</translation>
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
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Enter your global PIN on selected device</source>
        <translation>Saisissez votre PIN global sur l&apos;appareil sélectionné</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>There&apos;s another global password already stored. Do you want to replace it with currently entered password?</source>
        <translation>Un autre mot de passe global est déjà enregistré. Voulez-vous le remplacer par le mot de passe saisi&#xa0;?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Incorrect password or PIN</source>
        <translation>Mot de passe ou PIN incorrect</translation>
    </message>
    <message>
        <source>Either your global password or global PIN was incorrect, please try again</source>
        <translation>Votre mot de passe global ou votre PIN global était incorrect, veuillez réessayer</translation>
    </message>
    <message>
        <source>Choose device</source>
        <translation>Choisir l&apos;appareil</translation>
    </message>
    <message>
        <source>Welcome to your Kettara</source>
        <translation>Bienvenue sur votre Kettara</translation>
    </message>
    <message>
        <source>Biometry available</source>
        <translation>Biométrie disponible</translation>
    </message>
    <message>
        <source>Enter your global password</source>
        <translatorcomment>Short form: the password field&apos;s placeholder has a fixed width.</translatorcomment>
        <translation>Votre mot de passe global</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Aucun appareil sélectionné</translation>
    </message>
    <message>
        <source>No device key in this build: it cannot open a device</source>
        <translation>Aucune clé d&apos;appareil dans cette version&#xa0;: elle ne peut ouvrir aucun appareil</translation>
    </message>
    <message>
        <source>No device detected</source>
        <translation>Aucun appareil détecté</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Mode lecture seule</translation>
    </message>
    <message>
        <source>Device %1 connected %2</source>
        <translation>Appareil %1 connecté %2</translation>
    </message>
    <message>
        <source>Initialize new device?</source>
        <translation>Initialiser le nouvel appareil&#xa0;?</translation>
    </message>
    <message>
        <source>New device connected, would you like to initialize it now? &lt;br&gt;This will lock the current wallet</source>
        <translation>Un nouvel appareil est connecté, voulez-vous l&apos;initialiser maintenant&#xa0;? &lt;br&gt;Le portefeuille actuel sera verrouillé</translation>
    </message>
    <message>
        <source>Wallets Are For Pocket Money.</source>
        <translation>Les portefeuilles, c&apos;est pour l&apos;argent de poche.</translation>
    </message>
    <message>
        <source>Kettara Is For Safe Keeping.</source>
        <translation>Kettara, c&apos;est pour le mettre en sécurité.</translation>
    </message>
    <message>
        <source>Learn more about Kettara and the security we use to keep your tokens and coins safe.</source>
        <translation>Découvrez Kettara et la sécurité que nous utilisons pour protéger vos jetons et vos cryptomonnaies.</translation>
    </message>
    <message>
        <source>Stay chill.</source>
        <translation>Restez zen.</translation>
    </message>
    <message>
        <source>To the moon.</source>
        <translation>Direction la lune.</translation>
    </message>
    <message>
        <source>I&apos;m keeping your NFTs.</source>
        <translation>Je garde vos NFT.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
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
        <translation>CLUF</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1. They apply until the program ends; saving is tried again at the next change.</source>
        <translation>Vos paramètres n&apos;ont pas pu être enregistrés&#xa0;: %1. Ils s&apos;appliquent jusqu&apos;à la fermeture du programme&#xa0;; l&apos;enregistrement sera retenté à la prochaine modification.</translation>
    </message>
    <message>
        <source>Printing to the file has failed.</source>
        <translation>L&apos;impression dans le fichier a échoué.</translation>
    </message>
    <message>
        <source>The device has detected a corrupted wallet. This is a serious issue that will require you to restore from a backup. Please contact support.</source>
        <translation>L&apos;appareil a détecté un portefeuille corrompu. C&apos;est un problème grave qui nécessitera une restauration à partir d&apos;une sauvegarde. Veuillez contacter l&apos;assistance.</translation>
    </message>
    <message>
        <source>There was an issue reading the wallets, please contact support with this message: %1</source>
        <translation>Un problème est survenu lors de la lecture des portefeuilles, veuillez contacter l&apos;assistance avec ce message&#xa0;: %1</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>ERREUR DE THÈME</translation>
    </message>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>Le thème sélectionné «&#xa0;%1&#xa0;» est introuvable. Retour au thème par défaut.</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3. Reverting to default theme</source>
        <translation>Le thème «&#xa0;%1&#xa0;» contient une erreur de type %2 dans la propriété %3. Retour au thème par défaut</translation>
    </message>
    <message>
        <source>Your settings could not be read, so the program started with its default settings. The old settings file is kept, unchanged, as %1</source>
        <translation>Vos paramètres n&apos;ont pas pu être lus : le programme a démarré avec ses paramètres par défaut. L&apos;ancien fichier de paramètres est conservé, inchangé, sous %1</translation>
    </message>
</context>
<context>
    <name>MobileInput</name>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>NFTItem</name>
    <message>
        <source>%1 network</source>
        <translation>Réseau %1</translation>
    </message>
</context>
<context>
    <name>NeverShowAgainSwitch</name>
    <message>
        <source>Never show again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>PopupAddMissingTokens</name>
    <message>
        <source>There was an error adding custom token definitions. No definitions were added.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;ajout des définitions de jetons personnalisés. Aucune définition n&apos;a été ajoutée.</translation>
    </message>
    <message>
        <source>All selected custom token definitions were added.</source>
        <translation>Toutes les définitions de jetons personnalisés sélectionnées ont été ajoutées.</translation>
    </message>
    <message>
        <source>Added custom token definitions for </source>
        <translation>Définitions de jetons personnalisés ajoutées pour </translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source> Other token definitions could not be added.</source>
        <translation> Les autres définitions de jetons n&apos;ont pas pu être ajoutées.</translation>
    </message>
    <message>
        <source>Error while adding custom token definitions.</source>
        <translation>Erreur lors de l&apos;ajout des définitions de jetons personnalisés.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Définitions de jetons personnalisés</translation>
    </message>
    <message>
        <source>Auto detected tokens</source>
        <translation>Jetons détectés automatiquement</translation>
    </message>
    <message>
        <source>The following supported custom token definitions were found:</source>
        <translation>Les définitions de jetons personnalisés prises en charge suivantes ont été trouvées&#xa0;:</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>Ajouter la sélection</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupCopyToType</name>
    <message>
        <source>Select target network</source>
        <translation>Sélectionner le réseau cible</translation>
    </message>
    <message>
        <source>New %1 wallet will be created with the same password, pin and private key.</source>
        <translation>Un nouveau portefeuille %1 sera créé avec le même mot de passe, le même PIN et la même clé privée.</translation>
    </message>
    <message>
        <source>%2 (%1) wallet with this address already exists!</source>
        <translation>Un portefeuille %2 (%1) avec cette adresse existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Confirm wallet copy on your Kettara!</source>
        <translation>Confirmez la copie du portefeuille sur votre Kettara&#xa0;!</translation>
    </message>
    <message>
        <source>Copy %1 wallet</source>
        <translation>Copier le portefeuille %1</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>To network</source>
        <translation>Vers le réseau</translation>
    </message>
    <message>
        <source>Current wallet password:</source>
        <translation>Mot de passe actuel du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Wallet successfully copied.</source>
        <translation>Portefeuille copié.</translation>
    </message>
</context>
<context>
    <name>PopupCurrencySelect</name>
    <message>
        <source>Select currency first to continue.</source>
        <translation>Sélectionnez d&apos;abord une devise pour continuer.</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Sélectionner la devise</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>RÉSEAU</translation>
    </message>
    <message>
        <source>You do not have any wallets at the moment.
Please create a wallet first.</source>
        <translation>Vous n&apos;avez aucun portefeuille pour le moment.
Veuillez d&apos;abord créer un portefeuille.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>PopupDReps</name>
    <message>
        <source>Copied!</source>
        <translation>Copié&#xa0;!</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <translation>Copier l&apos;ID</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>Détails du DRep</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Pouvoir</translation>
    </message>
    <message>
        <source>Objectives</source>
        <translation>Objectifs</translation>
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
        <translation>Dépôt</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Déléguer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Modifier le nom du portefeuille</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adresse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupExchangeSelect</name>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Exchange %1 to %2</source>
        <translation>Échanger %1 contre %2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Trader</translation>
    </message>
    <message>
        <source>Loading trading data, please wait!</source>
        <translation>Chargement des données de trading, veuillez patienter&#xa0;!</translation>
    </message>
    <message>
        <source>No trading options available!</source>
        <translation>Aucune option de trading disponible&#xa0;!</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange pairs, please try again later.</source>
        <translation>Une erreur s&apos;est produite lors de la récupération des paires d&apos;échange, veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>Aucune offre disponible pour acheter du %1.</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>Vous n&apos;avez pas assez de %1 dans ce portefeuille pour l&apos;utiliser comme source.</translation>
    </message>
    <message>
        <source>Unavailable in View only mode.</source>
        <translation>Indisponible en mode lecture seule.</translation>
    </message>
    <message>
        <source>There are no exchange pairs available for %1.</source>
        <translation>Aucune paire d&apos;échange disponible pour %1.</translation>
    </message>
    <message>
        <source>Converting from:</source>
        <translation>Conversion depuis&#xa0;:</translation>
    </message>
    <message>
        <source>Buying with:</source>
        <translation>Achat avec&#xa0;:</translation>
    </message>
    <message>
        <source>Converting to:</source>
        <translation>Conversion vers&#xa0;:</translation>
    </message>
    <message>
        <source>Crypto currency to buy:</source>
        <translation>Cryptomonnaie à acheter&#xa0;:</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>RÉSEAU</translation>
    </message>
    <message>
        <source>Available exchanges and rates for 1.0 %1:</source>
        <translation>Plateformes d&apos;échange et taux disponibles pour 1.0 %1&#xa0;:</translation>
    </message>
    <message>
        <source>Please select a target currency.</source>
        <translation>Veuillez sélectionner une devise cible.</translation>
    </message>
    <message>
        <source>(%1 not available, showing calculated value)</source>
        <translation>(%1 indisponible, valeur calculée affichée)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FIXE</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>FLOTTANT</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Terms&amp;amp;Conditions&lt;/a&gt;&lt;br&gt;and I understand that Kettara is in no way liable.</source>
        <translation>J&apos;ai lu et compris les &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Conditions &amp;amp; modalités&lt;/a&gt; de %1&lt;br&gt;et je comprends que Kettara n&apos;est en aucun cas responsable.</translation>
    </message>
    <message>
        <source>You can not trade this currency at the moment!</source>
        <translation>Vous ne pouvez pas trader cette devise pour le moment&#xa0;!</translation>
    </message>
    <message>
        <source>You must agree to the terms and understand that Kettara is in no way liable.</source>
        <translation>Vous devez accepter les conditions et comprendre que Kettara n&apos;est en aucun cas responsable.</translation>
    </message>
    <message>
        <source>Please select an exchange rate.</source>
        <translation>Veuillez sélectionner un taux de change.</translation>
    </message>
</context>
<context>
    <name>PopupExportSettings</name>
    <message>
        <source>Export settings</source>
        <translation>Exporter les paramètres</translation>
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
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>PopupExportWalletsMobile</name>
    <message>
        <source>Export all wallets</source>
        <translation>Exporter tous les portefeuilles</translation>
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
        <translation>Corriger le solde Byron</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to Shelley address of your wallet.</source>
        <translation>Il y a %1 ADA dans des entrées de type Byron&#xa0;; ce montant ne compte pas pour les récompenses de délégation. Vous pouvez corriger cela en envoyant tous les fonds vers l&apos;adresse Shelley de votre portefeuille.</translation>
    </message>
    <message>
        <source>Do you want to fix this? </source>
        <translation>Voulez-vous corriger cela&#xa0;? </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupFooter</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupImportChoice</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Raw import</source>
        <translation>Import brut</translation>
    </message>
    <message>
        <source>Transfer import</source>
        <translation>Import par transfert</translation>
    </message>
    <message>
        <source>An unsecured wallet will leave you exposed to hackers, but is useful if you still need to do a few final transactions with an unsecure wallet without using other software.</source>
        <translation>Un portefeuille non sécurisé vous expose aux pirates, mais il est utile si vous devez encore effectuer quelques dernières transactions avec un portefeuille non sécurisé sans utiliser d&apos;autre logiciel.</translation>
    </message>
    <message>
        <source>The best choice for most users. Transfer your funds from an existing wallet to a newly generated wallet private key that has never left your Kettara. </source>
        <translation>Le meilleur choix pour la plupart des utilisateurs. Transférez vos fonds d&apos;un portefeuille existant vers une clé privée nouvellement générée qui n&apos;a jamais quitté votre Kettara. </translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTER</translation>
    </message>
    <message>
        <source>TRANSFER</source>
        <translation>TRANSFÉRER</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupNFT</name>
    <message>
        <source>NFT %1 details</source>
        <translation>Détails du NFT %1</translation>
    </message>
    <message>
        <source>collection</source>
        <translation>collection</translation>
    </message>
    <message>
        <source>token</source>
        <translation>jeton</translation>
    </message>
    <message>
        <source>Network: %1</source>
        <translation>Réseau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Wallet: </source>
        <translation>Portefeuille&#xa0;: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Nom du portefeuille&#xa0;: </translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Nom de la collection&#xa0;: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID de la collection&#xa0;: </translation>
    </message>
    <message>
        <source>No details available.</source>
        <translation>Aucun détail disponible.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Indisponible en mode lecture seule</translation>
    </message>
    <message>
        <source>No funds available for this transaction or wallet not loaded yet.</source>
        <translation>Aucun fonds disponible pour cette transaction, ou portefeuille pas encore chargé.</translation>
    </message>
    <message>
        <source>Details provided by</source>
        <translation>Détails fournis par</translation>
    </message>
</context>
<context>
    <name>PopupNewGlobalPin</name>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Les mots de passe ne correspondent pas&#xa0;!</translation>
    </message>
    <message>
        <source>Changing global PIN</source>
        <translation>Modification du PIN global</translation>
    </message>
    <message>
        <source>Setting global PIN/Password</source>
        <translation>Définition du PIN/mot de passe global</translation>
    </message>
    <message>
        <source>Please enter the old and new global Pins on your Kettara.</source>
        <translation>Veuillez saisir l&apos;ancien et le nouveau PIN global sur votre Kettara.</translation>
    </message>
    <message>
        <source>Please enter the global PIN on your Kettara.</source>
        <translation>Veuillez saisir le PIN global sur votre Kettara.</translation>
    </message>
    <message>
        <source>Old global password:</source>
        <translation>Ancien mot de passe global&#xa0;:</translation>
    </message>
    <message>
        <source>New global password:</source>
        <translation>Nouveau mot de passe global&#xa0;:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Global password:</source>
        <translation>Mot de passe global&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm new global password:</source>
        <translation>Confirmez le nouveau mot de passe global&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmez le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm global password:</source>
        <translation>Confirmez le mot de passe global&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Global PIN and password changed successfully.</source>
        <translation>PIN et mot de passe globaux modifiés.</translation>
    </message>
</context>
<context>
    <name>PopupNewPassword</name>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Les mots de passe ne correspondent pas&#xa0;!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Please enter the old and new Wallet PINs on your Kettara.</source>
        <translation>Veuillez saisir l&apos;ancien et le nouveau PIN du portefeuille sur votre Kettara.</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Le mot de passe et le PIN du portefeuille sont facultatifs, mais vivement recommandés pour plus de sécurité&#xa0;!</translation>
    </message>
    <message>
        <source>Old wallet password:</source>
        <translation>Ancien mot de passe du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>New wallet password:</source>
        <translation>Nouveau mot de passe du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm new wallet password:</source>
        <translation>Confirmez le nouveau mot de passe du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Wallet password changed successfully for:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Mot de passe du portefeuille modifié pour&#xa0;:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>PopupNewWallet</name>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Cette fonction est indisponible en mode lecture seule&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release. Please migrate your private keys to another wallet. &lt;br&gt;&lt;br&gt;More details available </source>
        <translation>Kettara abandonne la prise en charge d&apos;EOS et la supprimera dans la prochaine version. Veuillez migrer vos clés privées vers un autre portefeuille. &lt;br&gt;&lt;br&gt;Plus de détails </translation>
    </message>
    <message>
        <source>here</source>
        <translation>ici</translation>
    </message>
    <message>
        <source>Select currency first.</source>
        <translation>Sélectionnez d&apos;abord une devise.</translation>
    </message>
    <message>
        <source>Please enter a valid private key</source>
        <translation>Veuillez saisir une clé privée valide</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Vous devez d&apos;abord activer le mode avancé dans «&#xa0;Paramètres/Paramètres de l&apos;application/Préférences&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>Les mots de passe ne correspondent pas&#xa0;!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Enter a Wallet PIN on the device that will be used for this new wallet.</source>
        <translation>Saisissez sur l&apos;appareil le PIN qui sera utilisé pour ce nouveau portefeuille.</translation>
    </message>
    <message>
        <source>Wallet created!</source>
        <translation>Portefeuille créé&#xa0;!</translation>
    </message>
    <message>
        <source>Keep your wallet password and PIN secure and memorable! Losing them means losing access to your assets permanently!</source>
        <translation>Conservez le mot de passe et le PIN de votre portefeuille en sécurité et mémorisez-les&#xa0;! Les perdre, c&apos;est perdre définitivement l&apos;accès à vos actifs&#xa0;!</translation>
    </message>
    <message>
        <source>We advise you to verify your wallet password/PIN before proceeding.</source>
        <translation>Nous vous conseillons de vérifier le mot de passe/PIN de votre portefeuille avant de continuer.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Vérifier le portefeuille</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Mot de passe du portefeuille</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Saisissez le mot de passe pour vérifier que le mot de passe et le PIN du portefeuille sont corrects.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: </source>
        <translation>Adresse du portefeuille&#xa0;: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Nom du portefeuille&#xa0;: </translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Veuillez saisir le PIN du portefeuille sur votre Kettara pour vérifier le mot de passe et le PIN du portefeuille.</translation>
    </message>
    <message>
        <source>Import %1 private key</source>
        <translation>Importer une clé privée %1</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Créer un nouveau portefeuille</translation>
    </message>
    <message>
        <source>Create new %1 wallet</source>
        <translation>Créer un nouveau portefeuille %1</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>Le mot de passe et le PIN du portefeuille sont facultatifs, mais vivement recommandés pour plus de sécurité&#xa0;!</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Clé privée&#xa0;:</translation>
    </message>
    <message>
        <source>Wallet description:</source>
        <translation>Description du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>eg. &apos;My favourite wallet&apos;</source>
        <translation>ex. «&#xa0;Mon portefeuille préféré&#xa0;»</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Mot de passe du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>Repeat wallet password:</source>
        <translation>Répétez le mot de passe du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Import wallet</source>
        <translation>Importer un portefeuille</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet password are correct.</source>
        <translation>Le PIN et le mot de passe du portefeuille sont corrects.</translation>
    </message>
</context>
<context>
    <name>PopupPasswordGeneric</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>PopupPlaceholder</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PopupReceive</name>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!</source>
        <translation>CECI EST LE PORTEFEUILLE BOUNTY DE KETTARA. N&apos;ENVOYEZ PAS DE FONDS À CETTE ADRESSE&#xa0;!</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: %1</source>
        <translation>CECI EST LE PORTEFEUILLE BOUNTY DE KETTARA. N&apos;ENVOYEZ PAS DE FONDS À CETTE ADRESSE&#xa0;: %1</translation>
    </message>
    <message>
        <source>Select Shelley type address if you plan to stake %1!</source>
        <translation>Sélectionnez une adresse de type Shelley si vous prévoyez de staker des %1&#xa0;!</translation>
    </message>
    <message>
        <source>Please make sure you receive funds on the &lt;br&gt;%1 network!</source>
        <translation>Assurez-vous de recevoir les fonds sur le &lt;br&gt;réseau %1&#xa0;!</translation>
    </message>
    <message>
        <source>Only %1 NFTs are natively supported!</source>
        <translation>Seuls les NFT %1 sont pris en charge nativement&#xa0;!</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>Vous essayez de copier l&apos;adresse du portefeuille bounty de Kettara. Vous ne devez PAS envoyer de fonds à cette adresse&#xa0;!</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>COPIÉ&#xa0;!</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Mot de passe du portefeuille</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Saisissez le mot de passe pour vérifier que le mot de passe et le PIN du portefeuille sont corrects.</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Vérifier le portefeuille</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Veuillez saisir le PIN du portefeuille sur votre Kettara pour vérifier le mot de passe et le PIN du portefeuille.</translation>
    </message>
    <message>
        <source>Please make sure you send funds to %1 network!</source>
        <translation>Assurez-vous d&apos;envoyer les fonds sur le réseau %1&#xa0;!</translation>
    </message>
    <message>
        <source>Please send me</source>
        <translation>Veuillez m&apos;envoyer</translation>
    </message>
    <message>
        <source>To my address</source>
        <translation>À mon adresse</translation>
    </message>
    <message>
        <source>The picture could not be made</source>
        <translation>L&apos;image n&apos;a pas pu être créée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Couldn&apos;t write to file: </source>
        <translation>Impossible d&apos;écrire dans le fichier&#xa0;: </translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recevoir</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Wallet name: %1</source>
        <translation>Nom du portefeuille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Wallet address:</source>
        <translation>Adresse du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>CECI EST LE PORTEFEUILLE BOUNTY DE KETTARA. N&apos;ENVOYEZ PAS DE FONDS À CETTE ADRESSE&#xa0;: </translation>
    </message>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIER L&apos;ADRESSE</translation>
    </message>
    <message>
        <source>Confirm addresses on your Kettara</source>
        <translation>Confirmez les adresses sur votre Kettara</translation>
    </message>
    <message>
        <source>Click here to verify addresses on your Kettara</source>
        <translation>Cliquez ici pour vérifier les adresses sur votre Kettara</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>Type d&apos;adresse&#xa0;:</translation>
    </message>
    <message>
        <source>As a good practice, we recommend you to verify wallet before receiving funds.</source>
        <translation>Par bonne pratique, nous vous recommandons de vérifier le portefeuille avant de recevoir des fonds.</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>Indisponible en mode lecture seule</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Please choose a destination</source>
        <translation>Veuillez choisir une destination</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>Fichiers image (*.png)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 on %2 network</source>
        <translation>%1 sur le réseau %2</translation>
    </message>
    <message>
        <source>To this address:</source>
        <translation>À cette adresse&#xa0;:</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>Le PIN et le mot de passe du portefeuille sont corrects.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
</context>
<context>
    <name>PopupRestoreQR</name>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>Voulez-vous vraiment restaurer votre appareil&#xa0;?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</source>
        <translation>TOUTES LES DONNÉES DE VOTRE KETTARA SERONT SUPPRIMÉES&#xa0;!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Confirm restoration on your Kettara.</source>
        <translation>Confirmez la restauration sur votre Kettara.</translation>
    </message>
    <message>
        <source>Restore your KETTARA</source>
        <translation>Restaurer votre KETTARA</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Veuillez connecter une webcam à votre ordinateur. Notez qu&apos;il peut être nécessaire de redémarrer l&apos;application Kettara après avoir connecté une webcam.</translation>
    </message>
    <message>
        <source>MISSING PARTS:</source>
        <translation>PARTIES MANQUANTES&#xa0;:</translation>
    </message>
    <message>
        <source>SUCCESSFULLY IMPORTED %1/%2</source>
        <translation>IMPORTÉ AVEC SUCCÈS %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Scannez ou importez au moins une image pour voir les parties manquantes.</translation>
    </message>
    <message>
        <source>You have scanned all backup parts. You can now click restore!</source>
        <translation>Vous avez scanné toutes les parties de la sauvegarde. Vous pouvez maintenant cliquer sur Restaurer&#xa0;!</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Vous devez scanner toutes les parties. Celle-ci manque encore.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>RESTAURATION RÉUSSIE</translation>
    </message>
    <message>
        <source>Your Kettara was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Votre Kettara a été restauré à partir de la sauvegarde.&lt;br&gt;&lt;br&gt;Veillez à &lt;b&gt;utiliser les mots de passe et les PIN tels qu&apos;ils étaient au moment de la sauvegarde&lt;/b&gt; utilisée pour cette restauration.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Importer une image</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Veuillez choisir un fichier contenant des codes QR</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Fichiers image (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>PopupRestoreSD</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Sauvegarde sans nom)</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>Voulez-vous vraiment restaurer votre appareil&#xa0;?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</source>
        <translation>TOUTES LES DONNÉES DE VOTRE KETTARA SERONT SUPPRIMÉES&#xa0;!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Confirm restoration on your Kettara.</source>
        <translation>Confirmez la restauration sur votre Kettara.</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Carte SD manquante</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>Aucune carte SD n&apos;a été détectée.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>Échec de la lecture de la MicroSD&#xa0;!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>La lecture de la carte MicroSD a échoué, la carte est peut-être endommagée, corrompue ou mal insérée.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>RESTAURATION RÉUSSIE</translation>
    </message>
    <message>
        <source>Your Kettara was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Votre Kettara a été restauré à partir de la sauvegarde.&lt;br&gt;&lt;br&gt;Veillez à &lt;b&gt;utiliser les mots de passe et les PIN tels qu&apos;ils étaient au moment de la sauvegarde&lt;/b&gt; utilisée pour cette restauration.</translation>
    </message>
    <message>
        <source>Restore your Kettara</source>
        <translation>Restaurer votre Kettara</translation>
    </message>
    <message>
        <source>No backups found on MicroSD.</source>
        <translation>Aucune sauvegarde trouvée sur la MicroSD.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Chargement des sauvegardes...</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select backup first!</source>
        <translation>Sélectionnez d&apos;abord une sauvegarde&#xa0;!</translation>
    </message>
</context>
<context>
    <name>PopupSaveQR</name>
    <message>
        <source>Backup name</source>
        <translation>Nom de la sauvegarde</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Veuillez choisir un nom pour votre sauvegarde</translation>
    </message>
    <message>
        <source>Backup your Kettara</source>
        <translation>Sauvegarder votre Kettara</translation>
    </message>
    <message>
        <source>Where do you want to store generated QR codes?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Warning: any existing files will be overwritten!</source>
        <translation>Où voulez-vous enregistrer les codes QR générés&#xa0;?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Avertissement&#xa0;: les fichiers existants seront écrasés&#xa0;!</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Image(s)</source>
        <translation>Image(s)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupSend3</name>
    <message>
        <source>Gas price</source>
        <translation>Prix du gas</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Pourboire de transaction</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Frais de transaction</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Cette fonction est indisponible en mode lecture seule&#xa0;!</translation>
    </message>
    <message>
        <source>You must update the device firmware to use this function!</source>
        <translation>Vous devez mettre à jour le firmware de l&apos;appareil pour utiliser cette fonction&#xa0;!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Failed to obtain unspent transactions from the server, are you connected to the internet?</source>
        <translation>Impossible d&apos;obtenir les sorties non dépensées depuis le serveur, êtes-vous connecté à Internet&#xa0;?</translation>
    </message>
    <message>
        <source>Address contains whitespaces!</source>
        <translation>L&apos;adresse contient des espaces&#xa0;!</translation>
    </message>
    <message>
        <source>Click here to remove whitespaces!</source>
        <translation>Cliquez ici pour supprimer les espaces&#xa0;!</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>Envoyer %1</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FIXE</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>FLOTTANT</translation>
    </message>
    <message>
        <source>Token ID: %1 (%2)</source>
        <translation>ID du jeton&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Token ID: %1</source>
        <translation>ID du jeton&#xa0;: %1</translation>
    </message>
    <message>
        <source>To pool name: 
%1</source>
        <translation>Vers le pool nommé&#xa0;: 
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>Vers le pool d&apos;ID&#xa0;:
%1</translation>
    </message>
    <message>
        <source>From (%1)</source>
        <translation>De (%1)</translation>
    </message>
    <message>
        <source>Please use valid %1 address here!</source>
        <translation>Veuillez utiliser ici une adresse %1 valide&#xa0;!</translation>
    </message>
    <message>
        <source>eg. %1</source>
        <translation>ex. %1</translation>
    </message>
    <message>
        <source>Target wallet</source>
        <translation>Portefeuille cible</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Ajouter un portefeuille</translation>
    </message>
    <message>
        <source>Return address</source>
        <translation>Adresse de retour</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Minimum amount: %1 %2</source>
        <translation>Montant minimum&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Mémo</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>Tag de destination</translation>
    </message>
    <message>
        <source>The destination address does not support this feature.</source>
        <translation>L&apos;adresse de destination ne prend pas en charge cette fonction.</translation>
    </message>
    <message>
        <source>eg. &apos;My Transaction #512&apos;</source>
        <translation>ex. «&#xa0;Ma transaction #512&#xa0;»</translation>
    </message>
    <message>
        <source>eg. 3170</source>
        <translation>ex. 3170</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Dépôt</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Limite de gas</translation>
    </message>
    <message>
        <source>WARNING: Network fee fetch failed, you will have to manually specify a transaction fee.</source>
        <translation>AVERTISSEMENT&#xa0;: impossible de récupérer les frais du réseau, vous devrez indiquer manuellement des frais de transaction.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Restitution</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Loading live rate...</source>
        <translation>Chargement du taux en direct...</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Ce montant est trop élevé pour cette paire d&apos;échange.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange rates, please try again later. If this happens again please submit a bug report mentioning the following error: %1</source>
        <translation>Une erreur s&apos;est produite lors de la récupération des taux de change, veuillez réessayer plus tard. Si cela se reproduit, veuillez envoyer un rapport de bug mentionnant l&apos;erreur suivante&#xa0;: %1</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Vous devez d&apos;abord activer le mode avancé dans «&#xa0;Paramètres/Paramètres de l&apos;application/Préférences&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Mode manuel</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Activez le mode avancé pour utiliser cette fonction.</translation>
    </message>
    <message>
        <source>Change amount</source>
        <translation>Modifier le montant</translation>
    </message>
    <message>
        <source>Use rewards</source>
        <translation>Utiliser les récompenses</translation>
    </message>
    <message>
        <source>Include staking rewards in transaction.</source>
        <translation>Inclure les récompenses de staking dans la transaction.</translation>
    </message>
    <message>
        <source>You have no staking rewards at the moment.</source>
        <translation>Vous n&apos;avez aucune récompense de staking pour le moment.</translation>
    </message>
    <message>
        <source>You must engage in on-chain governance.</source>
        <translation>Vous devez participer à la gouvernance on-chain.</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Set TTL to</source>
        <translation>Définir le TTL à</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Use different return address</source>
        <translation>Utiliser une autre adresse de retour</translation>
    </message>
    <message>
        <source>Checking transaction...</source>
        <translation>Vérification de la transaction...</translation>
    </message>
    <message>
        <source>Fetching the network&apos;s gas prices…</source>
        <translation>Récupération des prix du gas du réseau…</translation>
    </message>
    <message>
        <source>Fetching the network&apos;s fees…</source>
        <translation>Récupération des frais du réseau…</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices have come. Your price stays the fee unless you &lt;a href=&quot;levels&quot;&gt;choose one of them&lt;/a&gt;.</source>
        <translation>Les prix du gas du réseau sont arrivés. Votre prix reste celui des frais, sauf si vous &lt;a href=&quot;levels&quot;&gt;en choisissez un&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The network&apos;s fees have come. Your fee stays unless you &lt;a href=&quot;levels&quot;&gt;choose one of them&lt;/a&gt;.</source>
        <translation>Les frais du réseau sont arrivés. Vos frais restent, sauf si vous &lt;a href=&quot;levels&quot;&gt;choisissez l’un des niveaux&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices have changed: %1 instead of %2.</source>
        <translation>Les prix du gas du réseau ont changé&#xa0;: %1 au lieu de %2.</translation>
    </message>
    <message>
        <source>The network&apos;s fees have changed: %1 instead of %2.</source>
        <translation>Les frais du réseau ont changé&#xa0;: %1 au lieu de %2.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices all lie below what a replacement must pay: the speed-up pays the least it can, %1.</source>
        <translation>Les prix du gaz du réseau sont tous inférieurs à ce que doit payer un remplacement&#xa0;: l&apos;accélération paie le minimum possible, %1.</translation>
    </message>
    <message>
        <source>The network&apos;s fees all lie below what a replacement must pay: the speed-up pays the least it can, %1.</source>
        <translation>Les frais du réseau sont tous inférieurs à ce que doit payer un remplacement&#xa0;: l&apos;accélération paie le minimum possible, %1.</translation>
    </message>
</context>
<context>
    <name>PopupSendFileToSupport</name>
    <message>
        <source>Nothing has been logged in this run yet.</source>
        <translation>Rien n&apos;a encore été journalisé pendant cette session.</translation>
    </message>
    <message>
        <source>The file %1 (%2 KB) is sent with your ticket number and description.</source>
        <translation>Le fichier %1 (%2 Ko) est envoyé avec votre numéro de ticket et votre description.</translation>
    </message>
    <message>
        <source>If you don&apos;t have a ticket number, contact support first.</source>
        <translation>Si vous n&apos;avez pas de numéro de ticket, contactez d&apos;abord l&apos;assistance.</translation>
    </message>
    <message>
        <source>Corrupted log file.</source>
        <translation>Fichier journal corrompu.</translation>
    </message>
    <message>
        <source>Error submitting log file.</source>
        <translation>Erreur lors de l&apos;envoi du fichier journal.</translation>
    </message>
    <message>
        <source>Error submitting log. File is too long. Please use external file hosting provider.</source>
        <translation>Erreur lors de l&apos;envoi du journal. Le fichier est trop volumineux. Veuillez utiliser un service d&apos;hébergement de fichiers externe.</translation>
    </message>
    <message>
        <source>Unknown error. Please try again later.</source>
        <translation>Erreur inconnue. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Click here to open your ticket</source>
        <translation>Cliquez ici pour ouvrir votre ticket</translation>
    </message>
    <message>
        <source>Ticket number not found.</source>
        <translation>Numéro de ticket introuvable.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Your log was submitted successfully.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Votre journal a été envoyé.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Submit log file</source>
        <translation>Envoyer le fichier journal</translation>
    </message>
    <message>
        <source>This form will submit your debug logs to the Kettara support. Only do this if requested by the support team!</source>
        <translation>Ce formulaire envoie vos journaux de débogage à l&apos;assistance Kettara. Ne le faites que si l&apos;équipe d&apos;assistance vous le demande&#xa0;!</translation>
    </message>
    <message>
        <source>Ticket number:</source>
        <translation>Numéro de ticket&#xa0;:</translation>
    </message>
    <message>
        <source>Enter your ticket number here</source>
        <translation>Saisissez ici votre numéro de ticket</translation>
    </message>
    <message>
        <source>Description (optional):</source>
        <translation>Description (facultatif)&#xa0;:</translation>
    </message>
    <message>
        <source>Enter problem description here</source>
        <translation>Décrivez ici le problème</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PopupSendPasswordPrompt</name>
    <message>
        <source>Send NFT</source>
        <translation>Envoyer un NFT</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approuver</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Déléguer</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Désenregistrer</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?</source>
        <translation>VOULEZ-VOUS VRAIMENT CONTINUER&#xa0;?</translation>
    </message>
    <message>
        <source>You are signing binary data! Click here to copy data to the clipboard.</source>
        <translation>Vous signez des données binaires&#xa0;! Cliquez ici pour copier les données dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Click here to copy data to the clipboard!</source>
        <translation>Cliquez ici pour copier les données dans le presse-papiers&#xa0;!</translation>
    </message>
    <message>
        <source>&lt;b&gt;You are signing the following data:</source>
        <translation>&lt;b&gt;Vous signez les données suivantes&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter the wallet password for&lt;/b&gt;:&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Saisissez le mot de passe du portefeuille pour&lt;/b&gt;&#xa0;:&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>PopupSendTransactionDetails</name>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Please confirm or reject the transaction on your Kettara.&lt;br&gt; Here is the transaction data for reference:</source>
        <translation>Veuillez confirmer ou rejeter la transaction sur votre Kettara.&lt;br&gt; Voici les données de la transaction pour référence&#xa0;:</translation>
    </message>
    <message>
        <source>Verified exchange transaction by</source>
        <translation>Transaction d&apos;échange vérifiée par</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Adresse du contrat</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Adresse du jeton</translation>
    </message>
    <message>
        <source>Chain ID</source>
        <translation>ID de chaîne</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source> %2 (%1)</source>
        <translation> %2 (%1)</translation>
    </message>
    <message>
        <source>From amount</source>
        <translation>Montant d&apos;origine</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Generate token account for</source>
        <translation>Générer un compte de jeton pour</translation>
    </message>
    <message>
        <source>Delegate to dRep</source>
        <translation>Déléguer au dRep</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Gouvernance</translation>
    </message>
    <message>
        <source>Always abstain from voting</source>
        <translation>Toujours s&apos;abstenir de voter</translation>
    </message>
    <message>
        <source>Always no confidence vote</source>
        <translation>Toujours voter la défiance</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Transférer à</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approuver</translation>
    </message>
    <message>
        <source>Approve transfer to</source>
        <translation>Approuver le transfert à</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinataire</translation>
    </message>
    <message>
        <source>Register address</source>
        <translation>Enregistrer l&apos;adresse</translation>
    </message>
    <message>
        <source>Unregister address</source>
        <translation>Désenregistrer l&apos;adresse</translation>
    </message>
    <message>
        <source>Delegate to pool</source>
        <translation>Déléguer au pool</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Retirer les récompenses</translation>
    </message>
    <message>
        <source>To amount</source>
        <translation>Montant de destination</translation>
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
        <translation>Mémo</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>Tag de destination</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID du jeton</translation>
    </message>
    <message>
        <source>Included in the transaction:</source>
        <translation>Inclus dans la transaction&#xa0;:</translation>
    </message>
    <message>
        <source>Relay fee</source>
        <translation>Frais de relais</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party!</source>
        <translation>Contient des données inconnues fournies par un tiers&#xa0;!</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Limite de gas</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Prix du gas</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Pourboire</translation>
    </message>
    <message>
        <source>Account creation fee</source>
        <translation>Frais de création de compte</translation>
    </message>
    <message>
        <source>KYC status</source>
        <translation>Statut KYC</translation>
    </message>
    <message>
        <source>You might be required to submit additional information to %1.</source>
        <translation>Il se peut que vous deviez fournir des informations supplémentaires à %1.</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Frais max.</translation>
    </message>
    <message>
        <source>Offer valid until</source>
        <translation>Offre valable jusqu&apos;au</translation>
    </message>
    <message>
        <source>I have read and understood the %1 </source>
        <translation>J&apos;ai lu et compris les %1 </translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>Conditions générales</translation>
    </message>
    <message>
        <source> &lt;br&gt;and I understand that Kettara is in no way liable.</source>
        <translation> &lt;br&gt;et je comprends que Kettara n&apos;est en aucun cas responsable.</translation>
    </message>
    <message>
        <source>Unknown exchange</source>
        <translation>Plateforme d’échange inconnue</translation>
    </message>
</context>
<context>
    <name>PopupShowLicenses</name>
    <message>
        <source>I DECLINE</source>
        <translation>JE REFUSE</translation>
    </message>
    <message>
        <source>I ACCEPT</source>
        <translation>J&apos;ACCEPTE</translation>
    </message>
</context>
<context>
    <name>PopupSignMessage</name>
    <message>
        <source>Sign message</source>
        <translation>Signer un message</translation>
    </message>
    <message>
        <source>Select %1 type:</source>
        <translation>Sélectionnez le type de %1&#xa0;:</translation>
    </message>
    <message>
        <source>address</source>
        <translation>adresse</translation>
    </message>
    <message>
        <source>signature</source>
        <translation>signature</translation>
    </message>
    <message>
        <source>Enter message to be signed:</source>
        <translation>Saisissez le message à signer&#xa0;:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Hex data</source>
        <translation>Données hex</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signer</translation>
    </message>
    <message>
        <source>This is not valid hex data!</source>
        <translation>Ce ne sont pas des données hex valides&#xa0;!</translation>
    </message>
</context>
<context>
    <name>PopupSignMessageResult</name>
    <message>
        <source>Message signature</source>
        <translation>Signature du message</translation>
    </message>
    <message>
        <source>Copy public key</source>
        <translation>Copier la clé publique</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Clé publique&#xa0;:</translation>
    </message>
    <message>
        <source>Copy signature</source>
        <translation>Copier la signature</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Signature&#xa0;:</translation>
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
        <translation>Basse</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Frais fixes</translation>
    </message>
</context>
<context>
    <name>PopupStakePoolDetails</name>
    <message>
        <source>RETIRED</source>
        <translation>RETIRÉ</translation>
    </message>
    <message>
        <source>RETIRING</source>
        <translation>EN RETRAIT</translation>
    </message>
    <message>
        <source>This wallet is already delegated to this pool!</source>
        <translation>Ce portefeuille est déjà délégué à ce pool&#xa0;!</translation>
    </message>
    <message>
        <source>This wallet is currently busy delegating! Please try again later!</source>
        <translation>Ce portefeuille est en cours de délégation&#xa0;! Veuillez réessayer plus tard&#xa0;!</translation>
    </message>
    <message>
        <source>This wallet is already delegated to selected pool!</source>
        <translation>Ce portefeuille est déjà délégué au pool sélectionné&#xa0;!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Stake pool details</source>
        <translation>Détails du pool de staking</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Afficher l&apos;ID du pool de staking</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Show stake pool hash</source>
        <translation>Afficher le hash du pool de staking</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Ticker</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copié&#xa0;!</translation>
    </message>
    <message>
        <source>Click here to copy value to clipboard</source>
        <translation>Cliquez ici pour copier la valeur dans le presse-papiers</translation>
    </message>
    <message>
        <source>Fixed Cost</source>
        <translation>Coût fixe</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Active Stake</source>
        <translation>Stake actif</translation>
    </message>
    <message>
        <source>The stake that is currently used by the pool. The state was snapshotted in the previous epoch.</source>
        <translation>Le stake actuellement utilisé par le pool. L&apos;état a été capturé lors de l&apos;époque précédente.</translation>
    </message>
    <message>
        <source>Pledge</source>
        <translation>Pledge</translation>
    </message>
    <message>
        <source>Retiring date</source>
        <translation>Date de retrait</translation>
    </message>
    <message>
        <source>Retirement was announced on %1
Retirement will be effective on %2</source>
        <translation>Retrait annoncé le %1
Retrait effectif le %2</translation>
    </message>
    <message>
        <source>Delegated wallet</source>
        <translation>Portefeuille délégué</translation>
    </message>
    <message>
        <source>Wallet ID</source>
        <translation>ID du portefeuille</translation>
    </message>
    <message>
        <source>Stake rewards</source>
        <translation>Récompenses de staking</translation>
    </message>
    <message>
        <source>Next delegated</source>
        <translation>Prochaine délégation</translation>
    </message>
    <message>
        <source>Next delegated pool ID</source>
        <translation>ID du prochain pool délégué</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Déléguer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupTransactionDetails</name>
    <message>
        <source>Sent to</source>
        <translation>Envoyé à</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Reçu de</translation>
    </message>
    <message>
        <source>Sent NFT to</source>
        <translation>NFT envoyé à</translation>
    </message>
    <message>
        <source>Received NFT from</source>
        <translation>NFT reçu de</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CRÉER UN COMPTE</translation>
    </message>
    <message>
        <source>EXCHANGED TO</source>
        <translation>ÉCHANGÉ VERS</translation>
    </message>
    <message>
        <source>EXCHANGED FROM</source>
        <translation>ÉCHANGÉ DEPUIS</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>DÉSENREGISTRER</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DÉLÉGUER</translation>
    </message>
    <message>
        <source>DELEGATE DREP</source>
        <translation>DÉLÉGUER AU DREP</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>APPROUVÉ POUR TRANSFERT</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRANSFERT SORTANT</translation>
    </message>
    <message>
        <source>Binance TokenHub</source>
        <translation>Binance TokenHub</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?</source>
        <translation>Cette action marquera cette transaction comme spam et la masquera de la liste des transactions&#xa0;! Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Accélérer la transaction %1</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Accélérer</translation>
    </message>
    <message>
        <source>Transaction details</source>
        <translation>Détails de la transaction</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Confirmations&#xa0;: </translation>
    </message>
    <message>
        <source>SPEED UP</source>
        <translation>ACCÉLÉRER</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Accélérer la transaction en payant des frais plus élevés</translation>
    </message>
    <message>
        <source>Exchange ID</source>
        <translation>ID de l&apos;échange</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID de la transaction</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copié&#xa0;!</translation>
    </message>
    <message>
        <source>Click here to copy the Exchange ID</source>
        <translation>Cliquez ici pour copier l&apos;ID de l&apos;échange</translation>
    </message>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Cliquez ici pour copier l&apos;ID de la transaction</translation>
    </message>
    <message>
        <source>From amount (%1)</source>
        <translation>Montant d&apos;origine (%1)</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID du jeton</translation>
    </message>
    <message>
        <source>Tokren Address</source>
        <translation>Adresse du jeton</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Montant (%1)</translation>
    </message>
    <message>
        <source>%1 BYTES</source>
        <translation>%1 OCTETS</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>To%1 amount%2</source>
        <translation>Montant%1 de destination%2</translation>
    </message>
    <message>
        <source> approx.</source>
        <translation> approx.</translation>
    </message>
    <message>
        <source>Click to add missing token definition</source>
        <translation>Cliquez pour ajouter la définition de jeton manquante</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Adresse du contrat</translation>
    </message>
    <message>
        <source>Transaction fee (%1)</source>
        <translation>Frais de transaction (%1)</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Mémo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Contains unknown data!</source>
        <translation>Contient des données inconnues&#xa0;!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Mark as not spam</source>
        <translation>Marquer comme non-spam</translation>
    </message>
    <message>
        <source>Mark as spam</source>
        <translation>Marquer comme spam</translation>
    </message>
    <message>
        <source>SPAM</source>
        <translation>SPAM</translation>
    </message>
    <message>
        <source>REPLACED</source>
        <translation>REMPLACÉE</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NON PAYÉE</translation>
    </message>
    <message>
        <source>Another transaction of its speed-up went into a block in its place: open it again from the list.</source>
        <translation>Une autre transaction de son accélération est entrée dans un bloc à sa place : rouvrez-la depuis la liste.</translation>
    </message>
</context>
<context>
    <name>PopupUpdateAvailable</name>
    <message>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupUpdateStatus</name>
    <message>
        <source>Update in progress</source>
        <translation>Mise à jour en cours</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Téléchargement de la mise à jour...</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Préparation de la mise à jour...</translation>
    </message>
    <message>
        <source>The application is ready to update. Click Confirm to close the application.</source>
        <translation>L&apos;application est prête pour la mise à jour. Cliquez sur Confirmer pour fermer l&apos;application.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnect2</name>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>ACTION REQUISE SUR L&apos;APPAREIL</translation>
    </message>
    <message>
        <source>Please enter your PIN to sign the data.</source>
        <translation>Veuillez saisir votre PIN pour signer les données.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>Cette fonction est indisponible en mode lecture seule&#xa0;!</translation>
    </message>
    <message>
        <source>You must select at least one wallet for each required currency!</source>
        <translation>Vous devez sélectionner au moins un portefeuille pour chaque devise requise&#xa0;!</translation>
    </message>
    <message>
        <source>You must select at least one wallet for %1!</source>
        <translation>Vous devez sélectionner au moins un portefeuille pour %1&#xa0;!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Transaction successfully signed!</source>
        <translation>Transaction signée&#xa0;!</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Approving</source>
        <translation>Approbation</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Please approve access to your wallets in Kettara!</source>
        <translation>Veuillez approuver l&apos;accès à vos portefeuilles dans Kettara&#xa0;!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Verified - Domain matched</source>
        <translation>Vérifié - Domaine correspondant</translation>
    </message>
    <message>
        <source>Unverified</source>
        <translation>Non vérifié</translation>
    </message>
    <message>
        <source>WARNING - Domain mismatch!!!</source>
        <translation>AVERTISSEMENT - Domaine non correspondant&#xa0;!!!</translation>
    </message>
    <message>
        <source>WARNING - Known malicious!!!</source>
        <translation>AVERTISSEMENT - Malveillant connu&#xa0;!!!</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>WalletConnect approval request received.</source>
        <translation>Demande d&apos;approbation WalletConnect reçue.</translation>
    </message>
    <message>
        <source>WalletConnect transaction request received.</source>
        <translation>Demande de transaction WalletConnect reçue.</translation>
    </message>
    <message>
        <source>Please continue in the application.</source>
        <translation>Veuillez continuer dans l&apos;application.</translation>
    </message>
    <message>
        <source>Transaction generated successfully!</source>
        <translation>Transaction générée&#xa0;!</translation>
    </message>
    <message>
        <source>WalletConnect signature request received.</source>
        <translation>Demande de signature WalletConnect reçue.</translation>
    </message>
    <message>
        <source>Non standard login!</source>
        <translation>Connexion non standard&#xa0;!</translation>
    </message>
    <message>
        <source>This is standard message, but for other domain! Continue only if you know what are you doing, it might be a scam!</source>
        <translation>C&apos;est un message standard, mais pour un autre domaine&#xa0;! Ne continuez que si vous savez ce que vous faites, il pourrait s&apos;agir d&apos;une arnaque&#xa0;!</translation>
    </message>
    <message>
        <source>Data successfully signed.</source>
        <translation>Données signées.</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Site&#xa0;:</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL&#xa0;:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Wallet: %1</source>
        <translation>Portefeuille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer or copy/paste WalletConnect URL below. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Veuillez connecter une webcam à votre ordinateur ou copier/coller l&apos;URL WalletConnect ci-dessous. Notez qu&apos;il peut être nécessaire de redémarrer l&apos;application Kettara après avoir connecté une webcam.</translation>
    </message>
    <message>
        <source>WalletConnect URL: </source>
        <translation>URL WalletConnect&#xa0;: </translation>
    </message>
    <message>
        <source>Please enter WalletConnect URL here</source>
        <translation>Veuillez saisir ici l&apos;URL WalletConnect</translation>
    </message>
    <message>
        <source>ERROR: This URL is expired or invalid! 
Refresh your client app, to get new URL (QR code)!</source>
        <translation>ERREUR&#xa0;: cette URL a expiré ou n&apos;est pas valide&#xa0;! 
Actualisez votre application cliente pour obtenir une nouvelle URL (code QR)&#xa0;!</translation>
    </message>
    <message>
        <source>Can&apos;t connect to WalletConnect, wrong or expired URL!</source>
        <translation>Impossible de se connecter à WalletConnect, URL incorrecte ou expirée&#xa0;!</translation>
    </message>
    <message>
        <source>Please select wallet(s) to be used with WalletConnect:</source>
        <translation>Veuillez sélectionner le ou les portefeuilles à utiliser avec WalletConnect&#xa0;:</translation>
    </message>
    <message>
        <source>Currency: </source>
        <translation>Devise&#xa0;: </translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>OBLIGATOIRE</translation>
    </message>
    <message>
        <source>OPTIONAL</source>
        <translation>FACULTATIVE</translation>
    </message>
    <message>
        <source>You can only select one currency with v1 WalletConnect protocol!</source>
        <translation>Vous ne pouvez sélectionner qu&apos;une seule devise avec le protocole WalletConnect v1&#xa0;!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Please scan or paste WalletConnect URL before proceeding.</source>
        <translation>Veuillez scanner ou coller l&apos;URL WalletConnect avant de continuer.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Site check returned %1&lt;br&gt;Are you sure you want to proceed?</source>
        <translation>La vérification du site a renvoyé %1&lt;br&gt;Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnectLiability</name>
    <message>
        <source>Liability</source>
        <translation>Responsabilité</translation>
    </message>
    <message>
        <source>Kettara application is provided on an ‘as is’ basis. To the extent permitted by law, WalletConnect and Kettara make no warranty, express or implied, and disclaim all other warranties, including the warranties of merchantability, fitness for a particular purpose, non-infringement of intellectual property and any other violation of rights.&lt;br&gt;&lt;br&gt;In no event shall WalletConnect or Kettara or its suppliers be liable for any consequential loss suffered by you or by any third party arising from the use of, or the inability to use, the application and the service, even if WalletConnect or Kettara has been told of the possibility of such damage.&lt;br&gt;&lt;br&gt;In the context of this agreement, “consequential loss” includes any indirect loss, real or anticipated loss of profit, benefit, revenue, business, goodwill, opportunity, savings, reputation or use, and any loss or corruption of data, whether under statute, contract, equity, tort (including negligence), indemnity or otherwise.&lt;br&gt;&lt;br&gt;Because some jurisdictions do not allow limitations on implied warranties, or on liability for consequential or incidental damages, these limitations may not apply to you.</source>
        <translation>L&apos;application Kettara est fournie «&#xa0;en l&apos;état&#xa0;». Dans la mesure permise par la loi, WalletConnect et Kettara n&apos;offrent aucune garantie, expresse ou implicite, et excluent toute autre garantie, notamment les garanties de qualité marchande, d&apos;adéquation à un usage particulier, de non-violation de la propriété intellectuelle et de toute autre atteinte aux droits.&lt;br&gt;&lt;br&gt;En aucun cas WalletConnect, Kettara ou ses fournisseurs ne sauraient être tenus responsables d&apos;une perte consécutive subie par vous ou par un tiers du fait de l&apos;utilisation ou de l&apos;impossibilité d&apos;utiliser l&apos;application et le service, même si WalletConnect ou Kettara a été informé de la possibilité d&apos;un tel dommage.&lt;br&gt;&lt;br&gt;Dans le cadre du présent contrat, la «&#xa0;perte consécutive&#xa0;» comprend toute perte indirecte, toute perte réelle ou anticipée de profit, de bénéfice, de revenu, d&apos;activité, de clientèle, d&apos;opportunité, d&apos;économies, de réputation ou d&apos;usage, ainsi que toute perte ou corruption de données, que ce soit en vertu de la loi, d&apos;un contrat, de l&apos;équité, de la responsabilité délictuelle (y compris la négligence), d&apos;une indemnisation ou autrement.&lt;br&gt;&lt;br&gt;Certaines juridictions n&apos;autorisant pas les limitations des garanties implicites ou de la responsabilité pour les dommages consécutifs ou accessoires, ces limitations peuvent ne pas s&apos;appliquer à vous.</translation>
    </message>
    <message>
        <source>I understand!</source>
        <translation>J&apos;ai compris&#xa0;!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>You must understand the liability risks before enabling this feature.</source>
        <translation>Vous devez comprendre les risques en matière de responsabilité avant d&apos;activer cette fonction.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PopupWalletSelect</name>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>Aucune offre disponible pour acheter du %1.</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>Vous n&apos;avez pas assez de %1 dans ce portefeuille pour l&apos;utiliser comme source.</translation>
    </message>
    <message>
        <source>You do not have any wallets for storing %1 at the moment. 
Click &apos;%2&apos; to create a new wallet.</source>
        <translation>Vous n&apos;avez aucun portefeuille pour stocker des %1 pour le moment. 
Cliquez sur «&#xa0;%2&#xa0;» pour créer un nouveau portefeuille.</translation>
    </message>
    <message>
        <source>Select wallet</source>
        <translation>Sélectionner le portefeuille</translation>
    </message>
    <message>
        <source>Amount too low in selected wallet!
Please select another wallet or send funds to this wallet first.</source>
        <translation>Montant trop faible dans le portefeuille sélectionné&#xa0;!
Veuillez sélectionner un autre portefeuille ou d&apos;abord envoyer des fonds vers celui-ci.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Portfolio</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release!</source>
        <translation>Kettara abandonne la prise en charge d&apos;EOS et la supprimera dans la prochaine version&#xa0;!</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>AUTRES</translation>
    </message>
    <message>
        <source>Currency </source>
        <translation>Devise </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Réseau </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Variation </translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Valeur </translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>Favoris uniquement</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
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
        <translation>Crypto</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Group network</source>
        <translation>Grouper par réseau</translation>
    </message>
    <message>
        <source>Type here to search currency...</source>
        <translation>Saisissez ici pour rechercher une devise...</translation>
    </message>
    <message>
        <source>My Portfolio</source>
        <translation>Mon portfolio</translation>
    </message>
    <message>
        <source>YOUR TOTAL VALUE</source>
        <translation>VOTRE VALEUR TOTALE</translation>
    </message>
    <message>
        <source>Add New Wallet</source>
        <translation>Ajouter un portefeuille</translation>
    </message>
</context>
<context>
    <name>PortfolioItem</name>
    <message>
        <source>%1 network</source>
        <translation>Réseau %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>sûr par défaut</translation>
    </message>
    <message>
        <source>not mining bitcoins</source>
        <translation>ne mine pas de bitcoins</translation>
    </message>
    <message>
        <source>setting up exchanges</source>
        <translation>mise en place des échanges</translation>
    </message>
    <message>
        <source>preloading 1 BTC</source>
        <translation>préchargement de 1 BTC</translation>
    </message>
    <message>
        <source>all your crypto are belong to us</source>
        <translation>toutes vos cryptos sont à nous</translation>
    </message>
    <message>
        <source>your safekeeping kettara</source>
        <translation>votre kettara gardien</translation>
    </message>
    <message>
        <source>never gonna give your keys up</source>
        <translation>jamais on ne lâchera vos clés</translation>
    </message>
    <message>
        <source>we are not watching you</source>
        <translation>nous ne vous surveillons pas</translation>
    </message>
    <message>
        <source>does not contain mercury</source>
        <translation>ne contient pas de mercure</translation>
    </message>
    <message>
        <source>brace yourselves</source>
        <translation>accrochez-vous</translation>
    </message>
    <message>
        <source>i&apos;m in it for the technology</source>
        <translation>moi, c&apos;est pour la technologie</translation>
    </message>
    <message>
        <source>get your lambo ready</source>
        <translation>préparez votre lambo</translation>
    </message>
    <message>
        <source>vroom vroom</source>
        <translation>vroum vroum</translation>
    </message>
    <message>
        <source>getting funds ready for what&apos;s next</source>
        <translation>préparation des fonds pour la suite</translation>
    </message>
    <message>
        <source>downloading the entire blockchain</source>
        <translation>téléchargement de toute la blockchain</translation>
    </message>
    <message>
        <source>please hodl on</source>
        <translation>hodlez bon</translation>
    </message>
    <message>
        <source>it is I, Kettara!</source>
        <translation>c&apos;est moi, Kettara&#xa0;!</translation>
    </message>
    <message>
        <source>contains Halvern</source>
        <translation>contient du Halvern</translation>
    </message>
    <message>
        <source>by the power of blockchain!</source>
        <translation>par le pouvoir de la blockchain&#xa0;!</translation>
    </message>
    <message>
        <source>preparing a cunning plan...</source>
        <translation>préparation d&apos;un plan rusé...</translation>
    </message>
    <message>
        <source>it&apos;s pronounced &apos;Kettara&apos;</source>
        <translation>ça se prononce «&#xa0;Kettara&#xa0;»</translation>
    </message>
    <message>
        <source>free your crypto</source>
        <translation>libérez vos cryptos</translation>
    </message>
    <message>
        <source>trying SCE to AUX</source>
        <translation>essai de SCE sur AUX</translation>
    </message>
    <message>
        <source>grand central station</source>
        <translation>c&apos;est la gare centrale ici</translation>
    </message>
    <message>
        <source>creating 2000 wallets...</source>
        <translation>création de 2000 portefeuilles...</translation>
    </message>
    <message>
        <source>please insert floppy disk #5 to continue</source>
        <translation>veuillez insérer la disquette n° 5 pour continuer</translation>
    </message>
    <message>
        <source>counting satoshis twice</source>
        <translation>comptage des satoshis en double</translation>
    </message>
    <message>
        <source>please wait rewinding tape</source>
        <translation>patientez, rembobinage de la cassette</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>You can only run one copy of application!</source>
        <translation>Vous ne pouvez exécuter qu&apos;une seule instance de l&apos;application&#xa0;!</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>ERREUR&#xa0;!</translation>
    </message>
    <message>
        <source>Error %1 initializing library</source>
        <translation>Erreur %1 lors de l&apos;initialisation de la bibliothèque</translation>
    </message>
    <message>
        <source>Unfortunately, the application has crashed. We are sorry for the inconvenience. Would you like to help us improve the application and prevent such crashes by sending a crash report?</source>
        <translation>Malheureusement, l&apos;application a planté. Nous sommes désolés pour la gêne occasionnée. Voulez-vous nous aider à améliorer l&apos;application et à éviter ce genre de plantage en envoyant un rapport de plantage&#xa0;?</translation>
    </message>
    <message>
        <source>Kettara has stopped working</source>
        <translation>Kettara a cessé de fonctionner</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QRPrintableScreenManager</name>
    <message>
        <source>Date: %1</source>
        <translation>Date&#xa0;: %1</translation>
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
        <translation>Mise à jour en cours</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Consultez votre appareil pour la suite des instructions.</translation>
    </message>
    <message>
        <source>Change device name</source>
        <translation>Modifier le nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Confirm the new device name on your Kettara</source>
        <translation>Confirmez le nouveau nom de l&apos;appareil sur votre Kettara</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation that requires the firmware and software to be compatible. Please update your firmware.</source>
        <translation>La modification du PIN global est une opération sensible qui exige que le firmware et le logiciel soient compatibles. Veuillez mettre à jour votre firmware.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation!</source>
        <translation>La modification du PIN global est une opération sensible&#xa0;!</translation>
    </message>
    <message>
        <source>IF YOU FORGET YOUR GLOBAL PIN OR YOU DISCONNECT THE DEVICE DURING ENCRYPTION ALL OF YOUR WALLETS WILL BE PERMANENTLY LOST!</source>
        <translation>SI VOUS OUBLIEZ VOTRE PIN GLOBAL OU DÉBRANCHEZ L&apos;APPAREIL PENDANT LE CHIFFREMENT, TOUS VOS PORTEFEUILLES SERONT DÉFINITIVEMENT PERDUS&#xa0;!</translation>
    </message>
    <message>
        <source> CONFIRM THAT YOU HAVE MADE A BACKUP BEFORE PROCEEDING!</source>
        <translation> CONFIRMEZ QUE VOUS AVEZ FAIT UNE SAUVEGARDE AVANT DE CONTINUER&#xa0;!</translation>
    </message>
    <message>
        <source>Change global password/PIN</source>
        <translation>Modifier le mot de passe/PIN global</translation>
    </message>
    <message>
        <source>Device working</source>
        <translation>Appareil occupé</translation>
    </message>
    <message>
        <source>Reading SD card...</source>
        <translation>Lecture de la carte SD...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Are you sure you want to format (erase) this SD card?</source>
        <translation>Voulez-vous vraiment formater (effacer) cette carte SD&#xa0;?</translation>
    </message>
    <message>
        <source>Please confirm the formatting on your Kettara.</source>
        <translation>Veuillez confirmer le formatage sur votre Kettara.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>La sauvegarde a échoué avec une erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The QR pages could not be saved in %1.</source>
        <translation>Les pages QR n&apos;ont pas pu être enregistrées dans %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all &quot;Don&apos;t show this again&quot; confirmation windows?</source>
        <translation>Voulez-vous vraiment réinitialiser toutes les fenêtres de confirmation «&#xa0;Ne plus afficher&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Kettara settings</source>
        <translation>Paramètres Kettara</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>Version de l&apos;application</translation>
    </message>
    <message>
        <source>Device firmware</source>
        <translation>Firmware de l&apos;appareil</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Paramètres de l&apos;application</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Show/Hide currencies</source>
        <translation>Afficher/masquer les devises</translation>
    </message>
    <message>
        <source>Update software</source>
        <translation>Mettre à jour le logiciel</translation>
    </message>
    <message>
        <source>Reset all warnings</source>
        <translation>Réinitialiser les avertissements</translation>
    </message>
    <message>
        <source>Add/Modify custom networks</source>
        <translatorcomment>Short form: the settings menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Gérer les réseaux personnalisés</translation>
    </message>
    <message>
        <source>Add/Modify custom tokens</source>
        <translatorcomment>Short form: the settings menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Gérer les jetons personnalisés</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>Rename device</source>
        <translation>Renommer l&apos;appareil</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Mettre à jour le firmware</translation>
    </message>
    <message>
        <source>Change global Pin/Pass</source>
        <translation>Modifier le PIN/mot de passe global</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Mode lecture seule</translation>
    </message>
    <message>
        <source>Back up &amp; restore</source>
        <translation>Sauvegarde et restauration</translation>
    </message>
    <message>
        <source>Back up device</source>
        <translation>Sauvegarder l&apos;appareil</translation>
    </message>
    <message>
        <source>Restore device</source>
        <translation>Restaurer l&apos;appareil</translation>
    </message>
    <message>
        <source>Erase backups</source>
        <translation>Effacer les sauvegardes</translation>
    </message>
    <message>
        <source>Format SD card</source>
        <translation>Formater la carte SD</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Exporter les paramètres</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Importer les paramètres</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>CLUF</translation>
    </message>
    <message>
        <source>OSS licenses</source>
        <translation>Licences open source</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Device name successfully changed.</source>
        <translation>Nom de l&apos;appareil modifié.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>An SD card was not detected</source>
        <translation>Aucune carte SD détectée</translation>
    </message>
    <message>
        <source>An unspecified error occured when fetching backups, please contact support and give them this information: 0x%1</source>
        <translation>Une erreur non spécifiée s&apos;est produite lors de la récupération des sauvegardes, veuillez contacter l&apos;assistance et lui communiquer ces informations&#xa0;: 0x%1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>The SD card was formatted successfully, you may now use it for backups.</source>
        <translation>La carte SD a été formatée, vous pouvez maintenant l&apos;utiliser pour vos sauvegardes.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Veuillez choisir un fichier</translation>
    </message>
    <message>
        <source>Kettara firmware (*.bin)</source>
        <translation>Firmware Kettara (*.bin)</translation>
    </message>
    <message>
        <source>Show/Hide Currencies</source>
        <translation>Afficher/masquer les devises</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Mettre à jour le logiciel</translation>
    </message>
    <message>
        <source>Reset All Warinings</source>
        <translation>Réinitialiser les avertissements</translation>
    </message>
    <message>
        <source>Add/Modify Custom Networks</source>
        <translation>Ajouter/modifier des réseaux personnalisés</translation>
    </message>
    <message>
        <source>Add/Modify Custom Tokens</source>
        <translation>Ajouter/modifier des jetons personnalisés</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Renommer l&apos;appareil</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Mettre à jour le firmware</translation>
    </message>
    <message>
        <source>Change Global Pass/PIN</source>
        <translation>Modifier le mot de passe/PIN global</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>Restaurer l&apos;appareil</translation>
    </message>
    <message>
        <source>Format SD Card</source>
        <translation>Formater la carte SD</translation>
    </message>
    <message>
        <source>Back up Device</source>
        <translation>Sauvegarder l&apos;appareil</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Stop right there</source>
        <translation>Halte-là</translation>
    </message>
    <message>
        <source>Remove backups</source>
        <translation>Supprimer les sauvegardes</translation>
    </message>
    <message>
        <source>Choose one of the &lt;b&gt;settings&lt;/b&gt; on the left side.</source>
        <translation>Choisissez l&apos;un des &lt;b&gt;paramètres&lt;/b&gt; à gauche.</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: This SD card contains %1 backups, are you sure you want to format (erase) it?</source>
        <comment>number of backups on the card</comment>
        <translation>
            <numerusform>AVERTISSEMENT : cette carte SD contient %1 sauvegarde. Voulez-vous vraiment la formater (l’effacer) ?</numerusform>
            <numerusform>AVERTISSEMENT : cette carte SD contient %1 sauvegardes. Voulez-vous vraiment la formater (l’effacer) ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignMessageCopyRow</name>
    <message>
        <source>Copied!</source>
        <translation>Copié&#xa0;!</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>SEND</source>
        <translation>ENVOYER</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Speed Up</source>
        <translation>Accélérer</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Déléguer</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Désenregistrer</translation>
    </message>
    <message>
        <source>Send NFT</source>
        <translation>Envoyer un NFT</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approuver</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Please only send to %1 addresses!&lt;br&gt;</source>
        <translation>N&apos;envoyez qu&apos;à des adresses %1&#xa0;!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party.</source>
        <translation>Contient des données inconnues fournies par un tiers.</translation>
    </message>
    <message>
        <source>Contains custom instructions provided by 3rd party.</source>
        <translation>Contient des instructions personnalisées fournies par un tiers.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Portefeuille</translation>
    </message>
    <message>
        <source>From pool ID:
%1</source>
        <translation>Depuis le pool d&apos;ID&#xa0;:
%1</translation>
    </message>
    <message>
        <source>To pool name:
%1</source>
        <translation>Vers le pool nommé&#xa0;:
%1</translation>
    </message>
    <message>
        <source>To pool ID:
%1</source>
        <translation>Vers le pool d&apos;ID&#xa0;:
%1</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Send To</source>
        <translation>Envoyer à</translation>
    </message>
    <message>
        <source>To (%1)</source>
        <translation>À (%1)</translation>
    </message>
    <message>
        <source>You are approving currency transfer of %1 from %3 to %2 network</source>
        <translation>Vous approuvez le transfert de %1 du réseau %3 vers le réseau %2</translation>
    </message>
    <message>
        <source>You are transfering %1 from %3 to %2 network</source>
        <translation>Vous transférez %1 du réseau %3 vers le réseau %2</translation>
    </message>
    <message>
        <source>&lt;br&gt;Approval grants 3rd party access to your funds! </source>
        <translation>&lt;br&gt;L&apos;approbation donne à un tiers l&apos;accès à vos fonds&#xa0;! </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Avertissement&#xa0;: </translation>
    </message>
    <message>
        <source>You are transfering funds via &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;. Gas limit and gas price was obtained from %1, we suggest you leave them as they are preset.&lt;br&gt;&lt;br&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%3&lt;/font&gt;</source>
        <translation>Vous transférez des fonds via &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; avec l&apos;URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;. La limite et le prix du gas ont été obtenus de %1, nous vous conseillons de les laisser tels quels.&lt;br&gt;&lt;br&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%3&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>Fonds insuffisants pour cette transaction.</translation>
    </message>
    <message>
        <source>You must withdraw the awards before unregistering!</source>
        <translation>Vous devez retirer les récompenses avant de vous désenregistrer&#xa0;!</translation>
    </message>
    <message>
        <source>ERROR: UNKNOWN ACTION</source>
        <translation>ERREUR&#xa0;: ACTION INCONNUE</translation>
    </message>
    <message>
        <source>Cannot create wallet</source>
        <translation>Impossible de créer le portefeuille</translation>
    </message>
    <message>
        <source>Destination wallet does not exist. You are not sending enough funds to pay for creation of the destination wallet! Send at least %1 %2.</source>
        <translation>Le portefeuille de destination n&apos;existe pas. Vous n&apos;envoyez pas assez de fonds pour payer sa création&#xa0;! Envoyez au moins %1 %2.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot create token wallet</source>
        <translation>Impossible de créer le portefeuille de jetons</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. You don&apos;t have enough funds in your %2 wallet to pay for destination token wallet creation! This would cost %1 %2.</source>
        <translation>Le portefeuille de jetons de destination n&apos;existe pas. Vous n&apos;avez pas assez de fonds dans votre portefeuille %2 pour payer sa création&#xa0;! Cela coûterait %1 %2.</translation>
    </message>
    <message>
        <source>Create token wallet?</source>
        <translation>Créer un portefeuille de jetons&#xa0;?</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional %1 %2.</source>
        <translation>Le portefeuille de jetons de destination n&apos;existe pas. Voulez-vous payer sa création&#xa0;? Cela vous coûtera %1 %2 de plus.</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist and can not be created because you entered a token address for destination.</source>
        <translation>Le portefeuille de jetons de destination n&apos;existe pas et ne peut pas être créé car vous avez saisi une adresse de jeton comme destination.</translation>
    </message>
    <message>
        <source>You are attempting to send to an account that doesn&apos;t exist. </source>
        <translation>Vous essayez d&apos;envoyer vers un compte qui n&apos;existe pas. </translation>
    </message>
    <message>
        <source>Would you like to create it?</source>
        <translation>Voulez-vous le créer&#xa0;?</translation>
    </message>
    <message>
        <source>Would you like to pay for its creation? This will cost you an additional %1 %2.</source>
        <translation>Voulez-vous payer sa création&#xa0;? Cela vous coûtera %1 %2 de plus.</translation>
    </message>
    <message>
        <source>Would you like to subtract the account creation fee of %1 %2 from the final total automatically?&lt;br&gt;&lt;br&gt;This would make the final send amount:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</source>
        <translation>Voulez-vous déduire automatiquement du total final les frais de création de compte de %1 %2&#xa0;?&lt;br&gt;&lt;br&gt;Le montant final envoyé serait&#xa0;:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Sending this much would leave you with %1 %2, which is not enough to pay the %3 %2 creation fee.</source>
        <translation>Envoyer ce montant vous laisserait %1 %2, ce qui ne suffit pas à payer les frais de création de %3 %2.</translation>
    </message>
    <message>
        <source>Create account?</source>
        <translation>Créer le compte&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot create</source>
        <translation>Création impossible</translation>
    </message>
    <message>
        <source>AE_Error</source>
        <translation>AE_Error</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: %1</source>
        <translation>Une erreur inattendue s&apos;est produite. Code d&apos;erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The webservice could not be reached or sent an invalid response. Please check our server status page for more information or contact our support if this happens often.</source>
        <translation>Le service web est injoignable ou a renvoyé une réponse non valide. Veuillez consulter notre page d&apos;état des serveurs pour plus d&apos;informations, ou contacter notre assistance si cela se produit souvent.</translation>
    </message>
    <message>
        <source>Please enter a destination address!</source>
        <translation>Veuillez saisir une adresse de destination&#xa0;!</translation>
    </message>
    <message>
        <source>This address type is not supported.</source>
        <translation>Ce type d&apos;adresse n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Destination tag cannot be larger than 4294967295!</source>
        <translation>Le tag de destination ne peut pas dépasser 4294967295&#xa0;!</translation>
    </message>
    <message>
        <source>Ripple doesn&apos;t allow sending to source address!</source>
        <translation>Ripple ne permet pas d&apos;envoyer vers l&apos;adresse source&#xa0;!</translation>
    </message>
    <message>
        <source>Please enter amount.</source>
        <translation>Veuillez saisir le montant.</translation>
    </message>
    <message>
        <source>A minimum of 1 %1 fee is needed.</source>
        <translation>Des frais minimums de 1 %1 sont nécessaires.</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>Ce n&apos;est pas une adresse %1 valide.</translation>
    </message>
    <message>
        <source>You do not have enough %3 on %1 to pay for the fee. You have: %2 %3</source>
        <translation>Vous n&apos;avez pas assez de %3 sur %1 pour payer les frais. Vous avez&#xa0;: %2 %3</translation>
    </message>
    <message>
        <source>You do not have enough %1 to pay for this transaction.</source>
        <translation>Vous n&apos;avez pas assez de %1 pour payer cette transaction.</translation>
    </message>
    <message>
        <source>You are sending to an empty %1 account, you need to send at least %2 %1</source>
        <translation>Vous envoyez vers un compte %1 vide, vous devez envoyer au moins %2 %1</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: TE_%1</source>
        <translation>Une erreur inattendue s&apos;est produite. Code d&apos;erreur&#xa0;: TE_%1</translation>
    </message>
    <message>
        <source>High Transaction Fee!</source>
        <translation>Frais de transaction élevés&#xa0;!</translation>
    </message>
    <message>
        <source>Unusual fee</source>
        <translation>Frais inhabituels</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee below recommended limits, the transaction may be rejected by the network. Are you sure you want to continue?</source>
        <translation>Vous avez soumis la transaction avec des frais inférieurs aux limites recommandées, le réseau pourrait la rejeter. Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee far above recommended limits. Your transaction would likely succeed with lower fees. Are you sure you want to continue?</source>
        <translation>Vous avez soumis la transaction avec des frais bien supérieurs aux limites recommandées. Votre transaction aboutirait probablement avec des frais plus bas. Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact their support and give them this information: Unfunded %1 account - %2 - with minAmount: %3</source>
        <translation>La plateforme d&apos;échange a fourni un compte non approvisionné avec un montant minimum trop faible pour le créer. Veuillez contacter son assistance et lui communiquer ces informations&#xa0;: Unfunded %1 account - %2 - with minAmount: %3</translation>
    </message>
    <message>
        <source>Exchange transaction</source>
        <translation>Transaction d&apos;échange</translation>
    </message>
    <message>
        <source>Please confirm that the exchange transaction details are correct. The exchange-supplied information will be cryptographically verified on your Kettara.</source>
        <translation>Veuillez confirmer que les détails de la transaction d&apos;échange sont corrects. Les informations fournies par la plateforme d&apos;échange seront vérifiées cryptographiquement sur votre Kettara.</translation>
    </message>
    <message>
        <source>Transaction timed out.</source>
        <translation>Délai de la transaction dépassé.</translation>
    </message>
    <message>
        <source>You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?</source>
        <translation>Vous êtes sur le point d&apos;envoyer tous les fonds. Vous ne pourrez plus envoyer de jetons (payer des frais) depuis ce portefeuille. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Total amount in this wallet is too low to perform this action!</source>
        <translation>Le montant total de ce portefeuille est trop faible pour effectuer cette action&#xa0;!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Proceeding will leave your wallet unable to spend rewards. Keep some ADA to maintain access.</source>
        <translation>Si vous continuez, votre portefeuille ne pourra plus dépenser les récompenses. Gardez un peu d&apos;ADA pour en conserver l&apos;accès.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>The transaction is being sent to the blockchain. Please wait...</source>
        <translation>La transaction est en cours d&apos;envoi sur la blockchain. Veuillez patienter...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Original transaction already confirmed, speedup not possible!</source>
        <translation>Transaction d&apos;origine déjà confirmée, accélération impossible&#xa0;!</translation>
    </message>
    <message>
        <source>Speedup fee too low!</source>
        <translation>Frais d&apos;accélération trop bas&#xa0;!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>Transaction envoyée&#xa0;!</translation>
    </message>
    <message>
        <source>KYC required</source>
        <translation>KYC requis</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.&lt;br&gt;&lt;br&gt;Please send an email with the following information:&lt;br&gt;&lt;br&gt;&lt;b&gt;Transaction ID&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;To&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;and you will be contacted by the exchange staff.</source>
        <translation>Cette transaction est retenue par la plateforme d&apos;échange. Elle vous demande de fournir des informations personnelles pour vérifier votre identité.&lt;br&gt;&lt;br&gt;Veuillez envoyer un e-mail avec les informations suivantes&#xa0;:&lt;br&gt;&lt;br&gt;&lt;b&gt;ID de transaction&lt;/b&gt;&#xa0;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;À&lt;/b&gt;&#xa0;: %2&lt;br&gt;&lt;br&gt;et l&apos;équipe de la plateforme d&apos;échange vous contactera.</translation>
    </message>
    <message>
        <source>Exchange ID: %1</source>
        <translation>ID de l&apos;échange&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hello,

I would like to verify my identity for the transaction: %1</source>
        <translation>Bonjour,

Je souhaite vérifier mon identité pour la transaction&#xa0;: %1</translation>
    </message>
    <message>
        <source>Enter a gas price above 0: the network&apos;s gas prices could not be fetched.</source>
        <translation>Saisissez un prix du gas supérieur à 0&#xa0;: impossible de récupérer les prix du gas du réseau.</translation>
    </message>
    <message>
        <source>Enter a fee above 0: the network&apos;s fees could not be fetched.</source>
        <translation>Saisissez des frais supérieurs à 0&#xa0;: impossible de récupérer les frais du réseau.</translation>
    </message>
    <message>
        <source>Enter a gas price above 0.</source>
        <translation>Saisissez un prix du gas supérieur à 0.</translation>
    </message>
    <message>
        <source>Enter a fee above 0.</source>
        <translation>Saisissez des frais supérieurs à 0.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices are still being fetched. Confirm once they are shown, or enter a gas price of your own in manual mode.</source>
        <translation>Les prix du gas du réseau sont encore en cours de récupération. Confirmez une fois qu&apos;ils sont affichés, ou saisissez votre propre prix du gas en mode manuel.</translation>
    </message>
    <message>
        <source>The network&apos;s fees are still being fetched. Confirm once they are shown, or enter a fee of your own in manual mode.</source>
        <translation>Les frais du réseau sont encore en cours de récupération. Confirmez une fois qu&apos;ils sont affichés, ou saisissez vos propres frais en mode manuel.</translation>
    </message>
    <message>
        <source>A speed-up must pay more than the transaction it replaces: enter at least %1 %2.</source>
        <translation>Une accélération doit payer plus que la transaction qu&apos;elle remplace&#xa0;: saisissez au moins %1 %2.</translation>
    </message>
    <message>
        <source>The transaction to speed up was not found: it may have been mined or dropped meanwhile, so nothing was signed.</source>
        <translation>La transaction à accélérer est introuvable&#xa0;: elle a peut-être été incluse dans un bloc ou abandonnée entre-temps, rien n’a donc été signé.</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees! Are you sure you want to proceed?</source>
        <translation>Cette transaction coûterait %1 de frais&#xa0;! Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees, and the value of what it sends is not known! Are you sure you want to proceed?</source>
        <translation>Cette transaction coûterait %1 de frais, et la valeur de ce qu&apos;elle envoie n&apos;est pas connue&#xa0;! Voulez-vous vraiment continuer&#xa0;?</translation>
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
        <translation>Frais max.</translation>
    </message>
    <message>
        <source>Approximate fee</source>
        <translation>Frais approximatifs</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>Additional funds needed:</source>
        <translation>Fonds supplémentaires nécessaires&#xa0;:</translation>
    </message>
    <message>
        <source>Sending Cardano (tokens) currently requires %1 to be included in the transaction. This is required by Cardano protocol.</source>
        <translation>L&apos;envoi de Cardano (jetons) exige actuellement d&apos;inclure %1 dans la transaction. C&apos;est une exigence du protocole Cardano.</translation>
    </message>
    <message>
        <source>Relay fee: </source>
        <translation>Frais de relais&#xa0;: </translation>
    </message>
    <message>
        <source>Due to the nature of %1 blockchain, transaction fees can change with each block.</source>
        <translation>En raison de la nature de la blockchain %1, les frais de transaction peuvent changer à chaque bloc.</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsPerson</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIER L&apos;ADRESSE</translation>
    </message>
    <message>
        <source>Confirmed transaction</source>
        <translation>Transaction confirmée</translation>
    </message>
    <message>
        <source>Rejected transaction</source>
        <translation>Transaction rejetée</translation>
    </message>
    <message>
        <source>Pending transaction</source>
        <translation>Transaction en attente</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>COPIÉ&#xa0;!</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>Vous essayez de copier l&apos;adresse du portefeuille bounty de Kettara. Vous ne devez PAS envoyer de fonds à cette adresse&#xa0;!</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>CECI EST LE PORTEFEUILLE BOUNTY DE KETTARA. N&apos;ENVOYEZ PAS DE FONDS À CETTE ADRESSE&#xa0;: </translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinataire</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Adresse du contrat</translation>
    </message>
    <message>
        <source>Replaced by another transaction of the same nonce: nothing was paid</source>
        <translation>Remplacée par une autre transaction de même nonce : rien n’a été payé</translation>
    </message>
    <message>
        <source>Not sent: the network does not have this transaction, so nothing was paid</source>
        <translation>Non envoyée : le réseau n’a pas cette transaction, rien n’a donc été payé</translation>
    </message>
    <message>
        <source>Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells</source>
        <translation>On ne sait pas si elle a été envoyée : sa diffusion est restée sans réponse. Le réseau est interrogé jusqu’à ce qu’il réponde</translation>
    </message>
    <message>
        <source>Waits for nonce %1 of this account, which the network does not have: the next send takes it</source>
        <translation>Attend le nonce %1 de ce compte, que le réseau n’a pas : le prochain envoi le prend</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsTxHash</name>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Cliquez ici pour copier l&apos;ID de la transaction</translation>
    </message>
    <message>
        <source>Receiver transaction ID</source>
        <translation>ID de transaction du destinataire</translation>
    </message>
    <message>
        <source>Sender transaction ID</source>
        <translation>ID de transaction de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copié&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TransactionFeeSlider</name>
    <message>
        <source>This currency has a fixed fee %1 %2 per transaction.</source>
        <translation>Cette devise a des frais fixes de %1 %2 par transaction.</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Prix du gas</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Pourboire de transaction</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Frais de transaction</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Activez le mode avancé pour utiliser cette fonction.</translation>
    </message>
    <message>
        <source>Switch to manual fees</source>
        <translation>Passer aux frais manuels</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Only level</source>
        <translation>Seul niveau</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Frais fixes</translation>
    </message>
</context>
<context>
    <name>TransactionGenerator</name>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>Transaction envoyée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TransactionsList</name>
    <message>
        <source>TOKEN</source>
        <translation>JETON</translation>
    </message>
    <message>
        <source>NFT id: </source>
        <translation>ID du NFT&#xa0;: </translation>
    </message>
    <message>
        <source>UNDEFINED</source>
        <translation>NON DÉFINI</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>ÉCHANGE DE %1 EN COURS</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>%1 ÉCHANGÉ CONTRE %2</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>ÉCHANGE DE %1 REMBOURSÉ</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>CLIQUEZ ICI - VÉRIFICATION DE L&apos;ÉCHANGE REQUISE</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>JETON ENVOYÉ</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>JETON REÇU</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>ENVOYÉ</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>REÇU</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CRÉER UN COMPTE</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>ENREGISTRER L&apos;ADRESSE</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>DÉSENREGISTRER L&apos;ADRESSE</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>DÉLÉGUER AU POOL</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>ACTION DRep</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>APPROUVÉ POUR TRANSFERT</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRANSFERT SORTANT</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>NFT ENVOYÉ</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>NFT REÇU</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>ÉCHANGE</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>INCONNU</translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Accélérer la transaction %1</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Accélérer</translation>
    </message>
    <message>
        <source>Exchange verification of transaction %1</source>
        <translation>Vérification d&apos;échange de la transaction %1</translation>
    </message>
    <message>
        <source>Transaction ID: %1</source>
        <translation>ID de transaction&#xa0;: %1</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>Cette transaction est retenue par la plateforme d&apos;échange. Elle vous demande de fournir des informations personnelles pour vérifier votre identité.</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Veuillez envoyer un e-mail avec les informations suivantes&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID de transaction&lt;/b&gt;&#xa0;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;À&lt;/b&gt;&#xa0;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>et l&apos;équipe de la plateforme d&apos;échange vous contactera.</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>KYC requis</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Transaction List</source>
        <translation>Liste des transactions</translation>
    </message>
    <message>
        <source>Click to show transactions</source>
        <translation>Cliquez pour afficher les transactions</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>Aucune transaction ne peut être affichée pour ce type de portefeuille, mais l&apos;envoi, la réception et les soldes restent disponibles. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Transaction was rejected</source>
        <translation>La transaction a été rejetée</translation>
    </message>
    <message>
        <source>Transaction is pending</source>
        <translation>La transaction est en attente</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Accélérer la transaction en payant des frais plus élevés</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Afficher les détails</translation>
    </message>
    <message>
        <source>TxHash</source>
        <translation>TxHash</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Liste des transactions fournie par %1</translation>
    </message>
    <message>
        <source>Replaced by another transaction of the same nonce: nothing was paid</source>
        <translation>Remplacée par une autre transaction de même nonce : rien n’a été payé</translation>
    </message>
    <message>
        <source>Not sent: the network does not have this transaction, so nothing was paid</source>
        <translation>Non envoyée : le réseau n’a pas cette transaction, rien n’a donc été payé</translation>
    </message>
    <message>
        <source>Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells</source>
        <translation>On ne sait pas si elle a été envoyée : sa diffusion est restée sans réponse. Le réseau est interrogé jusqu’à ce qu’il réponde</translation>
    </message>
    <message>
        <source>Waits for nonce %1 of this account, which the network does not have: the next send takes it</source>
        <translation>Attend le nonce %1 de ce compte, que le réseau n’a pas : le prochain envoi le prend</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NON PAYÉE</translation>
    </message>
</context>
<context>
    <name>TutorialManager</name>
    <message>
        <source>WELCOME</source>
        <translation>BIENVENUE</translation>
    </message>
    <message>
        <source>Thank you for your purchase of Kettara.&lt;br&gt;&lt;br&gt; This tutorial will introduce you to the basic safety requirements for your Kettara crypto wallet. Kettara has many security features and one of the most fundamental is the &lt;b&gt;Global&lt;/b&gt; password and pin. This password and pin is used to lock/encrypt the entire device.</source>
        <translation>Merci d&apos;avoir acheté Kettara.&lt;br&gt;&lt;br&gt; Ce tutoriel vous présente les exigences de sécurité de base de votre portefeuille crypto Kettara. Kettara dispose de nombreuses fonctions de sécurité, et l&apos;une des plus fondamentales est le mot de passe et le PIN &lt;b&gt;globaux&lt;/b&gt;. Ce mot de passe et ce PIN servent à verrouiller/chiffrer l&apos;ensemble de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SÉCURITÉ</translation>
    </message>
    <message>
        <source>Make sure you choose a long and secure password and pin combination. Both ensure that all your crypto wallets are protected.&lt;br&gt;&lt;br&gt; For additional security you will have an option to specify an additional password and pin individual to every wallet. Only when the device password and pin and optionally wallet password and pin are entered correctly will you have access to your crypto wallets.&lt;br&gt;&lt;br&gt;&lt;b&gt;MAKE SURE TO CHOOSE A GOOD DEVICE AND WALLET PASSWORD AND PIN AND REMEMBER THEM!&lt;br&gt;&lt;br&gt; WITHOUT THEM NO RECOVERY IS POSSIBLE! &lt;br&gt;&lt;/b&gt;&lt;br&gt;For tips on password and pin &lt;a href=&quot;%1&quot;&gt;CLICK HERE&lt;/a&gt;.</source>
        <translation>Veillez à choisir une combinaison de mot de passe et de PIN longue et sûre. Tous deux garantissent la protection de tous vos portefeuilles crypto.&lt;br&gt;&lt;br&gt; Pour plus de sécurité, vous pourrez définir un mot de passe et un PIN supplémentaires propres à chaque portefeuille. Vous n&apos;aurez accès à vos portefeuilles crypto que lorsque le mot de passe et le PIN de l&apos;appareil, et éventuellement le mot de passe et le PIN du portefeuille, auront été saisis correctement.&lt;br&gt;&lt;br&gt;&lt;b&gt;CHOISISSEZ UN BON MOT DE PASSE ET UN BON PIN POUR L&apos;APPAREIL ET LE PORTEFEUILLE, ET RETENEZ-LES&#xa0;!&lt;br&gt;&lt;br&gt; SANS EUX, AUCUNE RÉCUPÉRATION N&apos;EST POSSIBLE&#xa0;! &lt;br&gt;&lt;/b&gt;&lt;br&gt;Pour des conseils sur le mot de passe et le PIN, &lt;a href=&quot;%1&quot;&gt;CLIQUEZ ICI&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Set global password and PIN</source>
        <translation>Définir le mot de passe et le PIN globaux</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>You disconnected the device being configured.</source>
        <translation>Vous avez débranché l&apos;appareil en cours de configuration.</translation>
    </message>
    <message>
        <source>Device already set up</source>
        <translation>Appareil déjà configuré</translation>
    </message>
    <message>
        <source>This device already has a global password and PIN. Enter that password here and the PIN on the device to unlock it.</source>
        <translation>Cet appareil a déjà un mot de passe et un PIN globaux. Saisissez ce mot de passe ici et le PIN sur l&apos;appareil pour le déverrouiller.</translation>
    </message>
</context>
<context>
    <name>UnlockedScreen</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release!</source>
        <translation>Kettara abandonne la prise en charge d&apos;EOS et la supprimera dans la prochaine version&#xa0;!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>Vous devez d&apos;abord activer WalletConnect dans «&#xa0;Paramètres/Paramètres de l&apos;application/Préférences&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portfolio</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recevoir</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>Mes NFT</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>+ Portefeuille</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Export to mobile</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Vers le mobile</translation>
    </message>
    <message>
        <source>Not backed up</source>
        <translation>Non sauvegardé</translation>
    </message>
    <message>
        <source>Backed up</source>
        <translation>Sauvegardé</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retard</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Erreur de certificat</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Limite de requêtes de l&apos;API atteinte</translation>
    </message>
    <message>
        <source>### Networks with issues:</source>
        <translation>### Réseaux en difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Click here to view all transactions</source>
        <translation>Cliquez ici pour voir toutes les transactions</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?</source>
        <translation>Vous essayez d&apos;ouvrir un lien WalletConnect depuis une page web, mais un travail non terminé est ouvert. Voulez-vous fermer les fenêtres actives et lancer WalletConnect&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>Your firmware is up to date.</source>
        <translation>Votre firmware est à jour.</translation>
    </message>
    <message>
        <source>Backed up?</source>
        <translation>Sauvegardé&#xa0;?</translation>
    </message>
    <message>
        <source>Before proceeding you should confirm that your backup is recent.</source>
        <translation>Avant de continuer, vous devriez vérifier que votre sauvegarde est récente.</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Mise à jour en cours</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Consultez votre appareil pour la suite des instructions.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la vérification des mises à jour</translation>
    </message>
    <message>
        <source>Update status: %1</source>
        <translation>État de la mise à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Firmware updated</source>
        <translation>Firmware mis à jour</translation>
    </message>
    <message>
        <source>Your device is now updated.</source>
        <translation>Votre appareil est maintenant à jour.</translation>
    </message>
    <message>
        <source>Your software is up to date.</source>
        <translation>Votre logiciel est à jour.</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Échec de la vérification des mises à jour</translation>
    </message>
    <message>
        <source>Update Status: %1</source>
        <translation>État de la mise à jour&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>COPIED!</source>
        <translation>COPIÉ&#xa0;!</translation>
    </message>
    <message>
        <source>This wallet is</source>
        <translation>Ce portefeuille est</translation>
    </message>
    <message>
        <source>secure!</source>
        <translation>sécurisé&#xa0;!</translation>
    </message>
    <message>
        <source>NOT secure!</source>
        <translation>NON sécurisé&#xa0;!</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFT</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Révéler la clé privée</translation>
    </message>
    <message>
        <source>Click here to edit wallet name</source>
        <translation>Cliquez ici pour modifier le nom du portefeuille</translation>
    </message>
    <message>
        <source>Click here to copy account name</source>
        <translation>Cliquez ici pour copier le nom du compte</translation>
    </message>
    <message>
        <source>Click here to copy address</source>
        <translation>Cliquez ici pour copier l&apos;adresse</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>ENVOYER</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>Vous n&apos;avez pas assez de fonds dans ce portefeuille pour effectuer cette action</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>TRADER</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>RECEVOIR</translation>
    </message>
</context>
<context>
    <name>WalletConnect2</name>
    <message>
        <source>Connection to the WalletConnect relay lost</source>
        <translation>Connexion au relais WalletConnect perdue</translation>
    </message>
    <message>
        <source>Required currency %1 is not enabled</source>
        <translation>La devise requise %1 n&apos;est pas activée</translation>
    </message>
    <message>
        <source>No wallets for required currency %1</source>
        <translation>Aucun portefeuille pour la devise requise %1</translation>
    </message>
    <message>
        <source>Connection request contains an unknown currency</source>
        <translation>La demande de connexion contient une devise inconnue</translation>
    </message>
    <message>
        <source>Remote server doesn&apos;t support proposed wallets</source>
        <translation>Le serveur distant ne prend pas en charge les portefeuilles proposés</translation>
    </message>
</context>
<context>
    <name>WalletConnectBase</name>
    <message>
        <source>Error decoding transaction data</source>
        <translation>Erreur lors du décodage des données de la transaction</translation>
    </message>
</context>
<context>
    <name>WalletSubMenu</name>
    <message>
        <source>Device action required</source>
        <translation>Action requise sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Revealing the private key for this wallet will mark it as unsecure permanently. For maximum security we recommend creating a new secure wallet.</source>
        <translation>Révéler la clé privée de ce portefeuille le marquera définitivement comme non sécurisé. Pour une sécurité maximale, nous vous recommandons de créer un nouveau portefeuille sécurisé.</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Mot de passe du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>To reveal the private key of this wallet you will need to enter its password.</source>
        <translation>Pour révéler la clé privée de ce portefeuille, vous devrez saisir son mot de passe.</translation>
    </message>
    <message>
        <source>REVEAL WALLET</source>
        <translation>RÉVÉLER LE PORTEFEUILLE</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to reveal the private key of the wallet.</source>
        <translation>Veuillez saisir le PIN du portefeuille sur votre Kettara pour révéler la clé privée du portefeuille.</translation>
    </message>
    <message>
        <source>Manage NFTs</source>
        <translation>Gérer les NFT</translation>
    </message>
    <message>
        <source>Staking (no Shelley funds available)</source>
        <translation>Staking (aucun fonds Shelley disponible)</translation>
    </message>
    <message>
        <source>Staking</source>
        <translation>Staking</translation>
    </message>
    <message>
        <source>Staking (busy)</source>
        <translation>Staking (occupé)</translation>
    </message>
    <message>
        <source>Pool details</source>
        <translation>Détails du pool</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Déléguer</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>Aucun pool de staking disponible&#xa0;! Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Désenregistrer</translation>
    </message>
    <message>
        <source>You must withdraw rewards first.</source>
        <translation>Vous devez d&apos;abord retirer les récompenses.</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Retirer les récompenses</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Gouvernance</translation>
    </message>
    <message>
        <source>Abstain from voting</source>
        <translation>S&apos;abstenir de voter</translation>
    </message>
    <message>
        <source>✔ Abstain from voting</source>
        <translation>✔ S&apos;abstenir de voter</translation>
    </message>
    <message>
        <source>You must register staking address first.</source>
        <translation>Vous devez d&apos;abord enregistrer l&apos;adresse de staking.</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Vote de défiance</translation>
    </message>
    <message>
        <source>✔ No confidence vote</source>
        <translation>✔ Vote de défiance</translation>
    </message>
    <message>
        <source>✔ Delegate to DRep</source>
        <translation>✔ Déléguer à un DRep</translation>
    </message>
    <message>
        <source>Delegate to DRep</source>
        <translation>Déléguer à un DRep</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>Détails du DRep</translation>
    </message>
    <message>
        <source>Open parent wallet</source>
        <translation>Ouvrir le portefeuille parent</translation>
    </message>
    <message>
        <source>Enable %1 to enable this button</source>
        <translation>Activez %1 pour activer ce bouton</translation>
    </message>
    <message>
        <source>Copy to network</source>
        <translation>Copier vers un réseau</translation>
    </message>
    <message>
        <source>Transfer out</source>
        <translation>Transférer vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in Settings/Preferences first!</source>
        <translation>Vous devez d&apos;abord activer WalletConnect dans Paramètres/Préférences&#xa0;!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Turn on WalletConnect to use this feature.</source>
        <translation>Activez WalletConnect pour utiliser cette fonction.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Mot de passe du portefeuille</translation>
    </message>
    <message>
        <source>Changing Wallet Password for %1
%2</source>
        <translation>Modification du mot de passe du portefeuille pour %1
%2</translation>
    </message>
    <message>
        <source>Transaction list</source>
        <translation>Liste des transactions</translation>
    </message>
    <message>
        <source>Show wallet</source>
        <translation>Afficher le portefeuille</translation>
    </message>
    <message>
        <source>Hide wallet</source>
        <translation>Masquer le portefeuille</translation>
    </message>
    <message>
        <source>The wallet&apos;s visibility could not be changed.</source>
        <translation>La visibilité du portefeuille n&apos;a pas pu être modifiée.</translation>
    </message>
    <message>
        <source>Are you sure you want to hide this wallet?</source>
        <translation>Voulez-vous vraiment masquer ce portefeuille&#xa0;?</translation>
    </message>
    <message>
        <source>Secure now</source>
        <translation>Sécuriser maintenant</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Renommer le portefeuille</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>Signer un message</translation>
    </message>
    <message>
        <source>Your firmware is too old and should be updated immediately!</source>
        <translation>Votre firmware est trop ancien et doit être mis à jour immédiatement&#xa0;!</translation>
    </message>
    <message>
        <source>To sign message with this wallet you will need to enter its password.</source>
        <translation>Pour signer un message avec ce portefeuille, vous devrez saisir son mot de passe.</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to sign the data.</source>
        <translation>Veuillez saisir le PIN du portefeuille sur votre Kettara pour signer les données.</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Révéler la clé privée</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Vérifier le portefeuille</translation>
    </message>
    <message>
        <source>Wallet password: </source>
        <translation>Mot de passe du portefeuille&#xa0;: </translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Saisissez le mot de passe pour vérifier que le mot de passe et le PIN du portefeuille sont corrects.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: %1&lt;br&gt;</source>
        <translation>Adresse du portefeuille&#xa0;: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet name: %2</source>
        <translation>Nom du portefeuille&#xa0;: %2</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Veuillez saisir le PIN du portefeuille sur votre Kettara pour vérifier le mot de passe et le PIN du portefeuille.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>Le PIN et le mot de passe du portefeuille sont corrects.</translation>
    </message>
    <message>
        <source>Detect tokens</source>
        <translation>Détecter les jetons</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Définitions de jetons personnalisés</translation>
    </message>
    <message>
        <source>No new custom token definitions were found for this wallet.</source>
        <translation>Aucune nouvelle définition de jeton personnalisé n&apos;a été trouvée pour ce portefeuille.</translation>
    </message>
    <message>
        <source>Erase wallet</source>
        <translation>Effacer le portefeuille</translation>
    </message>
    <message>
        <source> THERE IS NO WAY TO UNDO THIS OPERATION UNLESS YOU HAVE A BACKUP!</source>
        <translation> IL EST IMPOSSIBLE D&apos;ANNULER CETTE OPÉRATION SANS SAUVEGARDE&#xa0;!</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO DELETE THIS WALLET?</source>
        <translation>VOULEZ-VOUS VRAIMENT SUPPRIMER CE PORTEFEUILLE&#xa0;?</translation>
    </message>
    <message>
        <source>To erase this wallet you will need to enter its password</source>
        <translation>Pour effacer ce portefeuille, vous devrez saisir son mot de passe</translation>
    </message>
    <message>
        <source>ERASE WALLET</source>
        <translation>EFFACER LE PORTEFEUILLE</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to erase the wallet.</source>
        <translation>Veuillez saisir le PIN du portefeuille sur votre Kettara pour effacer le portefeuille.</translation>
    </message>
    <message>
        <source>DELETING THIS WALLET WILL ALSO MEAN YOU WILL LOSE ACCESS TO ANY %1 TOKENS THAT ARE TIED TO THE FOLLOWING WALLET:</source>
        <translation>SUPPRIMER CE PORTEFEUILLE VOUS FERA AUSSI PERDRE L&apos;ACCÈS À TOUS LES JETONS %1 LIÉS AU PORTEFEUILLE SUIVANT&#xa0;:</translation>
    </message>
</context>
<context>
    <name>WalletsListView</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIER L&apos;ADRESSE</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>COPIÉ&#xa0;!</translation>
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
        <translation>ENVOYER</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>Vous n&apos;avez pas assez de fonds dans ce portefeuille pour effectuer cette action</translation>
    </message>
    <message>
        <source>No fiat exchange is available for this currency and you do not have enough to exchange it.</source>
        <translation>Aucun échange fiat n&apos;est disponible pour cette devise et vous n&apos;en avez pas assez pour l&apos;échanger.</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>TRADER</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Révéler la clé privée</translation>
    </message>
</context>
<context>
    <name>Watermark</name>
    <message>
        <source>VIEW ONLY MODE</source>
        <translation>MODE LECTURE SEULE</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>The place is not a file on this computer</source>
        <translation>L&apos;emplacement n&apos;est pas un fichier de cet ordinateur</translation>
    </message>
    <message>
        <source>No space left on the device</source>
        <translation>Plus d&apos;espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>Le dossier est en lecture seule</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>The file is too large for the device</source>
        <translation>Le fichier est trop volumineux pour le périphérique</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>The file belongs to another user</source>
        <translation>Le fichier appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>The links to the file lead round in a circle or are too many</source>
        <translation>Les liens vers le fichier tournent en rond ou sont trop nombreux</translation>
    </message>
</context>
<context>
    <name>walletRules</name>
    <message>
        <source>Fetching exchange data, please wait...</source>
        <translation>Récupération des données d&apos;échange, veuillez patienter...</translation>
    </message>
    <message>
        <source>No pairs are available for %1</source>
        <translation>Aucune paire disponible pour %1</translation>
    </message>
    <message>
        <source>Stake redelegated to pool with ID %1</source>
        <translation>Stake redélégué au pool d&apos;ID %1</translation>
    </message>
    <message>
        <source>Stake delegated to pool with ID %1</source>
        <translation>Stake délégué au pool d&apos;ID %1</translation>
    </message>
    <message>
        <source>To be able to spend rewards you must perform a Staking-&gt;Governance action!</source>
        <translation>Pour pouvoir dépenser les récompenses, vous devez effectuer une action Staking-&gt;Gouvernance&#xa0;!</translation>
    </message>
    <message>
        <source>Delegated to DRep ID %1</source>
        <translation>Délégué au DRep d&apos;ID %1</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address.</source>
        <translation>Il y a %1 ADA dans des entrées de type Byron&#xa0;; ce montant ne compte pas pour les récompenses de délégation. Vous pouvez corriger cela en envoyant tous les fonds vers une adresse de type Shelley.</translation>
    </message>
    <message>
        <source>Staking rewards amount: </source>
        <translation>Montant des récompenses de staking&#xa0;: </translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>Vous essayez de copier l&apos;adresse du portefeuille bounty de Kettara. Vous ne devez PAS envoyer de fonds à cette adresse&#xa0;!</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %2 to the wallet:</source>
        <translation>Le portefeuille parent de ce portefeuille, de type %1, ne contient pas assez de fonds pour envoyer ce jeton. Veuillez envoyer des %2 vers le portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>For more information please consult </source>
        <translation>Pour plus d&apos;informations, veuillez consulter </translation>
    </message>
    <message>
        <source>this article</source>
        <translation>cet article</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>Le portefeuille parent de ce portefeuille, de type %1, ne contient pas assez de fonds pour envoyer ce jeton. Veuillez envoyer des %1 vers le portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>Pour plus d&apos;informations, veuillez consulter %1</translation>
    </message>
</context>
</TS>
