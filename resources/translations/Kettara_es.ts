<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AddressList</name>
    <message>
        <source>Device action required</source>
        <translation>Se requiere una acción en el dispositivo</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Kettara</source>
        <translation>Confirma el nuevo nombre de la cartera en tu Kettara</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>¡No hay pools de staking disponibles! Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>%2 is a token on %1 network. You will create a wallet on the %1 network, which is usable for %3 and all %1 tokens.&lt;br&gt;</source>
        <translation>%2 es un token de la red %1. Crearás una cartera en la red %1, que sirve para %3 y para todos los tokens de %1.&lt;br&gt;</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Wallet info successfully changed.</source>
        <translation>La información de la cartera se ha cambiado correctamente.</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Error al borrar</translation>
    </message>
    <message>
        <source>Wallet erased</source>
        <translation>Cartera borrada</translation>
    </message>
    <message>
        <source>The wallet was successfully erased</source>
        <translation>La cartera se ha borrado correctamente</translation>
    </message>
    <message>
        <source>Reveal failed</source>
        <translation>Error al revelar</translation>
    </message>
    <message>
        <source>Cannot reveal private key, please read the support article </source>
        <translation>No se puede revelar la clave privada; lee el artículo de ayuda </translation>
    </message>
    <message>
        <source>here</source>
        <translation>aquí</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> para más información.</translation>
    </message>
    <message>
        <source>Reveal success</source>
        <translation>Clave revelada</translation>
    </message>
    <message>
        <source>The wallet private key was revealed successfully. The wallet is now marked as unsecure.</source>
        <translation>La clave privada de la cartera se ha revelado correctamente. La cartera queda marcada como no segura.</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Manage all %1 NFTs</source>
        <translation>Gestionar todos los NFT de %1</translation>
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
        <translation>Añadir cartera</translation>
    </message>
    <message>
        <source>Manage wallets</source>
        <translation>Gestionar carteras</translation>
    </message>
</context>
<context>
    <name>AddressListStatistic</name>
    <message>
        <source>USED / TOTAL</source>
        <translation>USADO / TOTAL</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>No se encontró el tema seleccionado: &apos;%1&apos;. Se vuelve al tema predeterminado.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3</source>
        <translation>El tema &apos;%1&apos; contiene un error de tipo %2 en la propiedad %3</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>ERROR DE TEMA</translation>
    </message>
    <message>
        <source>%1. Reverting theme.</source>
        <translation>%1. Se restablece el tema.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Banners will be hidden until we have something new to show you. You can always re-enable banners in Settings-&gt;Preferences.</source>
        <translation>Los banners se ocultarán hasta que tengamos algo nuevo que mostrarte. Siempre puedes volver a activarlos en Ajustes-&gt;Preferencias.</translation>
    </message>
    <message>
        <source>Temporary hide banners. You can re-enable them manually in preferences.</source>
        <translation>Oculta los banners temporalmente. Puedes volver a activarlos manualmente en las preferencias.</translation>
    </message>
</context>
<context>
    <name>BigAddressList</name>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Nombre de la cartera</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Amount fiat</source>
        <translation>Importe fiat</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Wallets</source>
        <translation>Carteras</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo de cartera seleccionado</translation>
    </message>
    <message>
        <source>Type here to search wallets...</source>
        <translation>Escribe aquí para buscar carteras...</translation>
    </message>
</context>
<context>
    <name>BigNFTlist</name>
    <message>
        <source>Name </source>
        <translation>Nombre </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Red </translation>
    </message>
    <message>
        <source>NFT Collection</source>
        <translation>Colección NFT</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo de cartera seleccionado</translation>
    </message>
    <message>
        <source>Selected wallet</source>
        <translation>Cartera seleccionada</translation>
    </message>
    <message>
        <source>NFTs found</source>
        <translation>NFT encontrados</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Group collection</source>
        <translation>Agrupar colección</translation>
    </message>
    <message>
        <source>Type here to search NFTs...</source>
        <translation>Escribe aquí para buscar NFT...</translation>
    </message>
    <message>
        <source>NFT preview</source>
        <translation>Vista previa del NFT</translation>
    </message>
    <message>
        <source>Hover over NFT to see a preview here (if available).</source>
        <translation>Pasa el cursor sobre un NFT para ver aquí una vista previa (si está disponible).</translation>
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
        <translation>Tipo de cartera seleccionado</translation>
    </message>
    <message>
        <source>Type here to search stake pools...</source>
        <translation>Escribe aquí para buscar pools de staking...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>Retirado</translation>
    </message>
    <message>
        <source>Retiring</source>
        <translation>Retirándose</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Show empty pools</source>
        <translation>Mostrar pools vacíos</translation>
    </message>
    <message>
        <source>Show saturated pools</source>
        <translation>Mostrar pools saturados</translation>
    </message>
    <message>
        <source>ID/HASH</source>
        <translation>ID/HASH</translation>
    </message>
    <message>
        <source>NAME/DESC.</source>
        <translation>NOMBRE/DESC.</translation>
    </message>
    <message>
        <source>FIXED COST</source>
        <translation>COSTE FIJO</translation>
    </message>
    <message>
        <source>MARGIN</source>
        <translation>MARGEN</translation>
    </message>
    <message>
        <source>SATURATION</source>
        <translation>SATURACIÓN</translation>
    </message>
</context>
<context>
    <name>BigTransactionsList</name>
    <message>
        <source>NFT ID: </source>
        <translation>ID del NFT: </translation>
    </message>
    <message>
        <source>EXCHANGE IN PROGRESS</source>
        <translation>INTERCAMBIO EN CURSO</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>INTERCAMBIADO %1 POR %2</translation>
    </message>
    <message>
        <source>EXCHANGE REFUNDED</source>
        <translation>INTERCAMBIO REEMBOLSADO</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>HAZ CLIC AQUÍ - SE REQUIERE VERIFICAR EL INTERCAMBIO</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>TOKEN ENVIADO</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>TOKEN RECIBIDO</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>ENVIADO</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>RECIBIDO</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CREAR CUENTA</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRAR</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>DAR DE BAJA</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGAR</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>ACCIÓN DRep</translation>
    </message>
    <message>
        <source>APPROVE</source>
        <translation>APROBAR</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRANSFERENCIA SALIENTE</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>NFT ENVIADO</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>NFT RECIBIDO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONOCIDO</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>INTERCAMBIO</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>There was an error writing to </source>
        <translation>Se produjo un error al escribir en </translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>El servicio de intercambio retiene esta transacción. Te pide que envíes datos personales para verificar tu identidad.</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Envía un correo electrónico con la siguiente información:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID de transacción&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;Para&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>y el personal del servicio de intercambio se pondrá en contacto contigo.</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>Se requiere KYC</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transacciones</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo de cartera seleccionado</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>No se pueden mostrar transacciones para este tipo de cartera, pero los envíos, las recepciones y los saldos siguen disponibles. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Haz clic aquí para saber más.</translation>
    </message>
    <message>
        <source>Type here to search transactions...</source>
        <translation>Escribe aquí para buscar transacciones...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizada</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rechazada</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Spam</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviadas</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibidas</translation>
    </message>
    <message>
        <source>Network action</source>
        <translation>Acción de red</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Missing custom token definition</source>
        <translation>Falta la definición del token personalizado</translation>
    </message>
    <message>
        <source>Select a file to export to</source>
        <translation>Selecciona un archivo para exportar</translation>
    </message>
    <message>
        <source>Comma separated values files (*.csv)</source>
        <translation>Archivos de valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Export of transaction data was cancelled.</source>
        <translation>Se ha cancelado la exportación de los datos de las transacciones.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>IMPORTE</translation>
    </message>
    <message>
        <source>FEE</source>
        <translation>COMISIÓN</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>PARA</translation>
    </message>
    <message>
        <source>TX HASH</source>
        <translation>HASH DE TX</translation>
    </message>
    <message>
        <source>DATE &amp; TIME</source>
        <translation>FECHA Y HORA</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Lista de transacciones proporcionada por %1</translation>
    </message>
    <message>
        <source>REPLACED</source>
        <translation>REEMPLAZADA</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NO PAGADA</translation>
    </message>
    <message>
        <source>Transaction data was exported successfully.</source>
        <translation>Los datos de las transacciones se han exportado correctamente.</translation>
    </message>
    <message>
        <source>SENT?</source>
        <translation>¿ENVIADA?</translation>
    </message>
    <message>
        <source>NOT KNOWN</source>
        <translation>DESCONOCIDO</translation>
    </message>
    <message>
        <source>NOT SENT</source>
        <translation>NO ENVIADA</translation>
    </message>
</context>
<context>
    <name>CameraSelector</name>
    <message>
        <source>Select camera</source>
        <translation>Seleccionar cámara</translation>
    </message>
</context>
<context>
    <name>CurrencyAmount</name>
    <message>
        <source>Error(s):</source>
        <translation>Error(es):</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Error de certificado</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Límite de peticiones de la API alcanzado</translation>
    </message>
    <message>
        <source>Incomplete data</source>
        <translation>Datos incompletos</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Red %1</translation>
    </message>
    <message>
        <source>Network issues</source>
        <translation>Problemas de red</translation>
    </message>
    <message>
        <source>Click to edit %1 network settings!</source>
        <translation>¡Haz clic para editar los ajustes de la red %1!</translation>
    </message>
    <message>
        <source>Connection issues, data is %1 %2</source>
        <translation>Problemas de conexión, los datos están %1 %2</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>limitados</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>no disponibles</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Partial amount, not all wallet data is currently available.</source>
        <translation>Importe parcial: no todos los datos de la cartera están disponibles ahora mismo.</translation>
    </message>
    <message>
        <source>Server not reached</source>
        <translation>Servidor inaccesible</translation>
    </message>
</context>
<context>
    <name>DReps</name>
    <message>
        <source>Delegated Representatives (DReps)</source>
        <translation>Representantes delegados (DReps)</translation>
    </message>
    <message>
        <source>Selected wallet type</source>
        <translation>Tipo de cartera seleccionado</translation>
    </message>
    <message>
        <source>Type here to search ID or name...</source>
        <translation>Escribe aquí para buscar un ID o nombre...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>ID/Name</source>
        <translation>ID/Nombre</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Poder</translation>
    </message>
</context>
<context>
    <name>DeviceData</name>
    <message>
        <source>The file is larger than %1 MB: it is not a settings file.</source>
        <translation>El archivo supera los %1 MB: no es un archivo de ajustes.</translation>
    </message>
    <message>
        <source>The file holds a text longer than %1 KB: it is not a settings file.</source>
        <translation>El archivo contiene un texto de más de %1 KB: no es un archivo de ajustes.</translation>
    </message>
    <message>
        <source>This file is not a settings file.</source>
        <translation>Este archivo no es un archivo de ajustes.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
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
        <translation>Transacción cancelada</translation>
    </message>
    <message>
        <source>No transaction will be possible because all funds are currently busy or not available.</source>
        <translation>No será posible ninguna transacción porque todos los fondos están ocupados o no disponibles en este momento.</translation>
    </message>
    <message>
        <source>Cannot deposit %1 %2! Your balance is too low!</source>
        <translation>¡No se puede depositar %1 %2! ¡Tu saldo es demasiado bajo!</translation>
    </message>
    <message>
        <source>The minimum amount is %1 %2</source>
        <translation>El importe mínimo es %1 %2</translation>
    </message>
    <message>
        <source>The maximum amount is %1 %2</source>
        <translation>El importe máximo es %1 %2</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Este importe es demasiado alto para este par de intercambio.</translation>
    </message>
    <message>
        <source>Insufficient fee funds in parent wallet</source>
        <translation>Fondos insuficientes para la comisión en la cartera principal</translation>
    </message>
    <message>
        <source>Cannot send %1 %2, the minimum amount is %3 %2.</source>
        <translation>No se puede enviar %1 %2: el importe mínimo es %3 %2.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>No hay fondos suficientes para esta transacción.</translation>
    </message>
    <message>
        <source>You currently only have %1 %2 available to send from this wallet.</source>
        <translation>Ahora solo tienes %1 %2 disponibles para enviar desde esta cartera.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount.</source>
        <translation>Fondos insuficientes para el importe.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.

Lower the amount or put additional funds in this wallet.</source>
        <translation>No hay fondos suficientes para esta transacción debido a las comisiones de aceleración más altas.

Reduce el importe o añade más fondos a esta cartera.</translation>
    </message>
    <message>
        <source>Insufficient funds for amount. %1 wallets need to reserve %2 %1.</source>
        <translation>Fondos insuficientes para el importe. Las carteras de %1 deben reservar %2 %1.</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction due to higher speedup fees.</source>
        <translation>No hay fondos suficientes para esta transacción debido a las comisiones de aceleración más altas.</translation>
    </message>
    <message>
        <source>Total amount (including current fees) in this wallet is too low for transaction.</source>
        <translation>El importe total de esta cartera (incluidas las comisiones actuales) es demasiado bajo para la transacción.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODO</translation>
    </message>
    <message>
        <source>CONVERT ALL</source>
        <translation>CONVERTIR TODO</translation>
    </message>
    <message>
        <source>APPROVE ALL</source>
        <translation>APROBAR TODO</translation>
    </message>
    <message>
        <source>TRANSFER ALL (APPROVED)</source>
        <translation>TRANSFERIR TODO (APROBADO)</translation>
    </message>
    <message>
        <source>TRANSFER ALL</source>
        <translation>TRANSFERIR TODO</translation>
    </message>
    <message>
        <source>SEND ALL</source>
        <translation>ENVIAR TODO</translation>
    </message>
    <message>
        <source>Gas limit must not be empty, enter 21000 or more!</source>
        <translation>¡El límite de gas no puede estar vacío; introduce 21000 o más!</translation>
    </message>
    <message>
        <source>Gas limit is too low!</source>
        <translation>¡El límite de gas es demasiado bajo!</translation>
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
        <translation>Error al crear el dispositivo de solo lectura. Código de error: %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>View only device successfully recreated.</source>
        <translation>El dispositivo de solo lectura se ha vuelto a crear correctamente.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Kettara removed support for %1. You can still export your private keys to be used with other wallets. &lt;br&gt;&lt;br&gt;More details available </source>
        <translation>Kettara ya no es compatible con %1. Aún puedes exportar tus claves privadas para usarlas con otras carteras. &lt;br&gt;&lt;br&gt;Más detalles disponibles </translation>
    </message>
    <message>
        <source>here</source>
        <translation>aquí</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>You are using an unsupported configuration and may encounter issues, please resolve this by updating your %1 to the latest version.</source>
        <translation>Estás usando una configuración no compatible y puedes tener problemas; soluciónalo actualizando tu %1 a la última versión.</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>firmware</translation>
    </message>
    <message>
        <source>application</source>
        <translation>aplicación</translation>
    </message>
    <message>
        <source>Unknown currency¸ (-1)</source>
        <translation>Moneda desconocida (-1)</translation>
    </message>
    <message>
        <source>our server status page</source>
        <translation>nuestra página de estado del servidor</translation>
    </message>
    <message>
        <source>You cancelled the action.</source>
        <translation>Has cancelado la acción.</translation>
    </message>
    <message>
        <source>The server could not be reached. Please check your network connection or %1.</source>
        <translation>No se ha podido contactar con el servidor. Comprueba tu conexión de red o %1.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final CPU limit and has been rejected. Please adjust it.</source>
        <translation>La transacción enviada superaría tu límite final de CPU y se ha rechazado. Ajústala.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final RAM limit and has been rejected. Please adjust it.</source>
        <translation>La transacción enviada superaría tu límite final de RAM y se ha rechazado. Ajústala.</translation>
    </message>
    <message>
        <source>The submitted transaction would put you over your final Network limit and has been rejected. Please adjust it.</source>
        <translation>La transacción enviada superaría tu límite final de red y se ha rechazado. Ajústala.</translation>
    </message>
    <message>
        <source>The EOS node is overloaded, please try this transaction again later.</source>
        <translation>El nodo EOS está sobrecargado; vuelve a intentar esta transacción más tarde.</translation>
    </message>
    <message>
        <source>Your Kettara was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt.</source>
        <translation>Tu Kettara se desconectó durante una operación delicada: ¡restáuralo de inmediato desde una copia de seguridad! Puede que falten carteras o estén dañadas.</translation>
    </message>
    <message>
        <source>Something went wrong while preparing the update. Please check your internet connection and try again or contact support if this persists</source>
        <translation>Algo ha fallado al preparar la actualización. Comprueba tu conexión a internet y vuelve a intentarlo, o contacta con el soporte si el problema persiste</translation>
    </message>
    <message>
        <source>The server took too long to respond with the update data. Please try again later.</source>
        <translation>El servidor tardó demasiado en enviar los datos de la actualización. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>You cancelled the update download.</source>
        <translation>Has cancelado la descarga de la actualización.</translation>
    </message>
    <message>
        <source>Something went wrong while downloading the update. Please try again later or contact support if this persists.</source>
        <translation>Algo ha fallado al descargar la actualización. Vuelve a intentarlo más tarde o contacta con el soporte si el problema persiste.</translation>
    </message>
    <message>
        <source>There was and error while restoring from the backup. Please check the SD card.</source>
        <translation>Se produjo un error al restaurar desde la copia de seguridad. Comprueba la tarjeta SD.</translation>
    </message>
    <message>
        <source>Your device is behaving maliciously, please do not continue using it and follow the instructions on </source>
        <translation>Tu dispositivo se está comportando de forma maliciosa; deja de usarlo y sigue las instrucciones de </translation>
    </message>
    <message>
        <source> this webpage</source>
        <translation> esta página web</translation>
    </message>
    <message>
        <source>The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete.</source>
        <translation>La transacción se rechazó por doble gasto. Tendrás que esperar a que se complete la transacción anterior.</translation>
    </message>
    <message>
        <source>Gas limit and/or Gas price is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>El límite de gas o el precio del gas es demasiado bajo: tu transacción se rechazó y tus fondos están intactos.</translation>
    </message>
    <message>
        <source>The transaction fee is too low, your transaction was rejected and your funds are untouched.</source>
        <translation>La comisión de la transacción es demasiado baja: tu transacción se rechazó y tus fondos están intactos.</translation>
    </message>
    <message>
        <source>The transaction was rejected for insufficient funds, your funds are untouched.</source>
        <translation>La transacción se rechazó por fondos insuficientes; tus fondos están intactos.</translation>
    </message>
    <message>
        <source>You are sending more than is available.</source>
        <translation>Estás enviando más de lo disponible.</translation>
    </message>
    <message>
        <source>Destination tag is required.</source>
        <translation>Se requiere la etiqueta de destino.</translation>
    </message>
    <message>
        <source>A wallet with that private key already exists!</source>
        <translation>¡Ya existe una cartera con esa clave privada!</translation>
    </message>
    <message>
        <source>The SD card could not be found. Please check that the SD card is properly inserted.</source>
        <translation>No se encuentra la tarjeta SD. Comprueba que está bien insertada.</translation>
    </message>
    <message>
        <source>Error creating backup. Your SD card might be damaged or corrupted.</source>
        <translation>Error al crear la copia de seguridad. Puede que tu tarjeta SD esté dañada.</translation>
    </message>
    <message>
        <source>Error creating backup. Kettara cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32.</source>
        <translation>Error al crear la copia de seguridad. Kettara no puede escribir en la tarjeta SD porque tiene un formato incorrecto; prueba con otra tarjeta SD o formatéala en FAT32.</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.</source>
        <translation>Este importe es demasiado alto para este par de intercambio; vuelve a intentarlo con un importe menor o contacta con el soporte del servicio de intercambio.</translation>
    </message>
    <message>
        <source>The exchange could could not be reached, please try again later.</source>
        <translation>No se ha podido contactar con el servicio de intercambio; vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The wallet password or PIN was incorrect.</source>
        <translation>La contraseña o el PIN de la cartera eran incorrectos.</translation>
    </message>
    <message>
        <source>The SD card was removed during the operation.</source>
        <translation>Se retiró la tarjeta SD durante la operación.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because the original transaction has already successfully completed.</source>
        <translation>No se puede crear la transacción de aceleración porque la transacción original ya se ha completado.</translation>
    </message>
    <message>
        <source>Can&apos;t create speed up transaction because of missing data. Try again in a couple of minutes.</source>
        <translation>No se puede crear la transacción de aceleración porque faltan datos. Vuelve a intentarlo en un par de minutos.</translation>
    </message>
    <message>
        <source>This amount is too high for this transaction, please try again with a lower amount.</source>
        <translation>Este importe es demasiado alto para esta transacción; vuelve a intentarlo con un importe menor.</translation>
    </message>
    <message>
        <source>Wrong parameters!</source>
        <translation>¡Parámetros incorrectos!</translation>
    </message>
    <message>
        <source>You cancelled the action on your device.</source>
        <translation>Has cancelado la acción en tu dispositivo.</translation>
    </message>
    <message>
        <source>There was an error when copying your wallet (id: %1)</source>
        <translation>Se produjo un error al copiar tu cartera (id: %1)</translation>
    </message>
    <message>
        <source>You took too long to confirm the action on your device.</source>
        <translation>Has tardado demasiado en confirmar la acción en tu dispositivo.</translation>
    </message>
    <message>
        <source>Device didn&apos;t respond in time.</source>
        <translation>El dispositivo no respondió a tiempo.</translation>
    </message>
    <message>
        <source>Wrong password or PIN. Please try again.</source>
        <translation>Contraseña o PIN incorrectos. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Internal Error. Please contact support and tell them what you were doing and give them this information: %1 0x%2</source>
        <translation>Error interno. Contacta con el soporte, cuéntale qué estabas haciendo y facilítale esta información: %1 0x%2</translation>
    </message>
    <message>
        <source>CRITICAL ALERT</source>
        <translation>ALERTA CRÍTICA</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>I ACKNOWLEDGE</source>
        <translation>ENTENDIDO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Segwit de compatibilidad (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Bitcoin Cash New format</source>
        <translation>Nuevo formato de Bitcoin Cash</translation>
    </message>
    <message>
        <source>Legacy (P2PKH)</source>
        <translation>Heredado (P2PKH)</translation>
    </message>
    <message>
        <source>Native Segwit Pubkey Hash (P2WPKH)</source>
        <translation>Segwit nativo con hash de clave pública (P2WPKH)</translation>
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
        <translation>Token de Solana</translation>
    </message>
    <message>
        <source>Velas Legacy</source>
        <translation>Velas Legacy</translation>
    </message>
    <message>
        <source>Unknown Type(%1)</source>
        <translation>Tipo desconocido (%1)</translation>
    </message>
    <message>
        <source>Kettara is built with the following open-source software, fonts and pictures. Their notices and licences follow.</source>
        <translation>Kettara se ha creado con el siguiente software de código abierto, fuentes e imágenes. A continuación figuran sus avisos y licencias.</translation>
    </message>
    <message>
        <source>Kettara End-User Licence Agreement</source>
        <translation>Contrato de licencia de usuario final de Kettara</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>This agreement is between Halvern (&quot;we&quot;) and you, the user of the Kettara hardware wallet and of this program. It lets you use the program with your Kettara. The program never holds your private keys: they stay on your device, and every transaction is confirmed on the device itself. Keep your backups and PINs safe; nobody, including us, can recover them for you.</source>
        <translation>Este contrato se celebra entre Halvern (&quot;nosotros&quot;) y tú, usuario de la cartera hardware Kettara y de este programa. Te permite usar el programa con tu Kettara. El programa nunca guarda tus claves privadas: permanecen en tu dispositivo y cada transacción se confirma en el propio dispositivo. Guarda a buen recaudo tus copias de seguridad y tus PIN; nadie, ni siquiera nosotros, puede recuperarlos por ti.</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <source>By installing or using the program you accept this agreement. If you do not accept it, do not install or use the program.</source>
        <translation>Al instalar o usar el programa aceptas este contrato. Si no lo aceptas, no instales ni uses el programa.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>We grant you a personal, non-exclusive, non-transferable licence to install and use the program on computers you own or control, for use with Kettara devices.</source>
        <translation>Te concedemos una licencia personal, no exclusiva e intransferible para instalar y usar el programa en ordenadores de tu propiedad o bajo tu control, para su uso con dispositivos Kettara.</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>Restricciones</translation>
    </message>
    <message>
        <source>You may not sell, rent or sublicense the program, remove its notices, or use it to break the law or to harm others. The open-source parts of the program remain under their own licences, which this agreement does not limit.</source>
        <translation>No puedes vender, alquilar ni sublicenciar el programa, eliminar sus avisos ni usarlo para infringir la ley o perjudicar a terceros. Las partes de código abierto del programa siguen sujetas a sus propias licencias, que este contrato no limita.</translation>
    </message>
    <message>
        <source>Privacy notices</source>
        <translation>Avisos de privacidad</translation>
    </message>
    <message>
        <source>To show balances, rates and history, the program asks our services and public block-chain services about the addresses of your wallets. It sends no private key, password or PIN. A debug log is sent to our support only when you choose to send it.</source>
        <translation>Para mostrar saldos, cotizaciones e historial, el programa consulta a nuestros servicios y a servicios públicos de cadena de bloques sobre las direcciones de tus carteras. No envía ninguna clave privada, contraseña ni PIN. Un registro de depuración solo se envía a nuestro soporte cuando tú decides enviarlo.</translation>
    </message>
    <message>
        <source>Open-source notices</source>
        <translation>Avisos de código abierto</translation>
    </message>
    <message>
        <source>The program includes open-source software, fonts and pictures. Their notices and licences are listed under Licences in the settings.</source>
        <translation>El programa incluye software de código abierto, fuentes e imágenes. Sus avisos y licencias figuran en Licencias, en los ajustes.</translation>
    </message>
    <message>
        <source>Intellectual property notices</source>
        <translation>Avisos de propiedad intelectual</translation>
    </message>
    <message>
        <source>The program, its name and its logos belong to Halvern or its licensors. Names of currencies and services belong to their owners.</source>
        <translation>El programa, su nombre y sus logotipos pertenecen a Halvern o a sus licenciantes. Los nombres de monedas y servicios pertenecen a sus propietarios.</translation>
    </message>
    <message>
        <source>Disclaimers and limitations of liability</source>
        <translation>Exenciones y limitaciones de responsabilidad</translation>
    </message>
    <message>
        <source>The program is provided as it is, without warranties of any kind, as far as the law allows. Crypto-currency transactions cannot be undone; check every address and amount on your device before you confirm. As far as the law allows, we are not liable for lost funds, lost profits or indirect damages arising from the use of the program.</source>
        <translation>El programa se proporciona tal cual, sin garantías de ningún tipo, en la medida en que lo permita la ley. Las transacciones de criptomonedas no se pueden deshacer; comprueba cada dirección e importe en tu dispositivo antes de confirmar. En la medida en que lo permita la ley, no somos responsables de fondos perdidos, beneficios perdidos ni daños indirectos derivados del uso del programa.</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Disposiciones varias</translation>
    </message>
    <message>
        <source>If a part of this agreement is found unenforceable, the rest remains in force. We may update this agreement with new versions of the program; the program shows the new text for your acceptance.</source>
        <translation>Si alguna parte de este contrato se considera inaplicable, el resto sigue en vigor. Podemos actualizar este contrato con nuevas versiones del programa; el programa te mostrará el nuevo texto para que lo aceptes.</translation>
    </message>
    <message>
        <source>The gas price of this transaction is 0, so it was not given to your device to sign. Choose a gas price above 0 and try again.</source>
        <translation>El precio del gas de esta transacción es 0, así que no se envió a tu dispositivo para firmarla. Elige un precio del gas superior a 0 e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The fee of this transaction is 0, so it was not given to your device to sign. Choose a fee above 0 and try again.</source>
        <translation>La comisión de esta transacción es 0, así que no se envió a tu dispositivo para firmarla. Elige una comisión superior a 0 e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The answer of your device could not be read, so nothing was sent. Please try again.</source>
        <translation>No se pudo leer la respuesta de tu dispositivo, así que no se envió nada. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The server could not be reached, so it is not known whether the signed transaction was sent. Look at the wallet&apos;s transactions before you send again, and check your network connection or %1.</source>
        <translation>No se ha podido contactar con el servidor, así que no se sabe si la transacción firmada se envió. Consulta las transacciones de la cartera antes de volver a enviar y comprueba tu conexión de red o %1.</translation>
    </message>
    <message>
        <source>The server answered with an error, so the signed transaction was not sent: nothing was paid or replaced. Please try again later, or check %1.</source>
        <translation>El servidor respondió con un error, así que la transacción firmada no se envió: no se pagó ni se reemplazó nada. Inténtalo más tarde o consulta %1.</translation>
    </message>
    <message>
        <source>The server answered with an error. Please try again later, or check %1.</source>
        <translation>El servidor respondió con un error. Inténtalo más tarde o consulta %1.</translation>
    </message>
    <message>
        <source>The server could not be reached, so the signed transaction was not sent: nothing was paid or replaced. Please check your network connection or %1.</source>
        <translation>No se ha podido contactar con el servidor, así que la transacción firmada no se envió: no se pagó ni se reemplazó nada. Comprueba tu conexión de red o %1.</translation>
    </message>
    <message>
        <source>The network refused the transaction, so nothing was paid or replaced: %1</source>
        <translation>La red rechazó la transacción, así que no se pagó ni se reemplazó nada: %1</translation>
    </message>
</context>
<context>
    <name>Handlers</name>
    <message>
        <source>Wallet password</source>
        <translation>Contraseña de la cartera</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Introduce la contraseña para verificar que la contraseña y el PIN de la cartera son correctos.</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Verificar cartera</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Se requiere una acción en el dispositivo</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Introduce el PIN de la cartera en tu Kettara para verificar la contraseña y el PIN de la cartera.</translation>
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
        <translation>N/D</translation>
    </message>
    <message>
        <source>Click here for more info about %1</source>
        <translation>Haz clic aquí para más información sobre %1</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Red %1</translation>
    </message>
    <message>
        <source>Customized %1 network settings!</source>
        <translation>¡Ajustes de la red %1 personalizados!</translation>
    </message>
    <message>
        <source>Details not available.</source>
        <translation>Detalles no disponibles.</translation>
    </message>
    <message>
        <source>24H range</source>
        <translation>Rango de 24 h</translation>
    </message>
    <message>
        <source>Market cap</source>
        <translation>Capitalización de mercado</translation>
    </message>
    <message>
        <source>24 hour trading volume</source>
        <translation>Volumen de negociación en 24 horas</translation>
    </message>
    <message>
        <source>Fully diluted valuation</source>
        <translation>Valoración totalmente diluida</translation>
    </message>
    <message>
        <source>Circulating supply</source>
        <translation>Suministro circulante</translation>
    </message>
    <message>
        <source>Total supply</source>
        <translation>Suministro total</translation>
    </message>
    <message>
        <source>%1 price chart (%2)</source>
        <translation>Gráfico de precios de %1 (%2)</translation>
    </message>
    <message>
        <source>Last updated %2. Currency %1</source>
        <translation>Última actualización: %2. Moneda: %1</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Provided By %1</source>
        <translation>Proporcionado por %1</translation>
    </message>
</context>
<context>
    <name>Init</name>
    <message>
        <source>Tx ID: </source>
        <translation>ID de tx: </translation>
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
        <translation>Abstenerse de votar</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Voto de no confianza</translation>
    </message>
    <message>
        <source>Vote for dRep
%1</source>
        <translation>Votar por el dRep
%1</translation>
    </message>
</context>
<context>
    <name>KtBackup</name>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>SE REQUIERE UNA ACCIÓN EN EL DISPOSITIVO</translation>
    </message>
    <message>
        <source>Please follow the instructions on your device to continue the backup.</source>
        <translation>Sigue las instrucciones de tu dispositivo para continuar con la copia de seguridad.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Error en la copia de seguridad</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>La copia de seguridad ha fallado con un error: %1</translation>
    </message>
    <message>
        <source>Update View only device?</source>
        <translation>¿Actualizar el dispositivo de solo lectura?</translation>
    </message>
    <message>
        <source>View only device was detected. Do you want to update it to reflect current backup?</source>
        <translation>Se ha detectado un dispositivo de solo lectura. ¿Quieres actualizarlo para que refleje la copia de seguridad actual?</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Enter your new password for View only mode. This password will be used to unlock your device in View only mode.</source>
        <translation>Introduce tu nueva contraseña para el modo de solo lectura. Esta contraseña servirá para desbloquear tu dispositivo en modo de solo lectura.</translation>
    </message>
    <message>
        <source>Backup name</source>
        <translation>Nombre de la copia de seguridad</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Elige un nombre para tu copia de seguridad</translation>
    </message>
    <message>
        <source>GENERATING BACKUP</source>
        <translation>GENERANDO COPIA DE SEGURIDAD</translation>
    </message>
    <message>
        <source>Please wait ... </source>
        <translation>Espera... </translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Copia de seguridad completada</translation>
    </message>
    <message>
        <source>Your backup completed successfully.</source>
        <translation>La copia de seguridad se ha completado correctamente.</translation>
    </message>
    <message>
        <source>Your backup completed successfully. Please remove the MicroSD card from the Kettara and store it someplace safe. Remember that the encryption on the MicroSD is only as strong as your password/PIN combination!</source>
        <translation>La copia de seguridad se ha completado correctamente. Retira la tarjeta MicroSD del Kettara y guárdala en un lugar seguro. ¡Recuerda que el cifrado de la MicroSD solo es tan fuerte como tu combinación de contraseña/PIN!</translation>
    </message>
    <message>
        <source>SD Card</source>
        <translation>Tarjeta SD</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to an &lt;b&gt;SD card&lt;/b&gt;. Before you backup, make sure your Kettara has an SD card inserted.</source>
        <translation>Guarda una copia de seguridad CIFRADA de los datos de tus carteras en una &lt;b&gt;tarjeta SD&lt;/b&gt;. Antes de hacerla, asegúrate de que tu Kettara tiene una tarjeta SD insertada.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL&lt;/b&gt; mark your wallets as backed up.</source>
        <translation>Esto &lt;b&gt;MARCARÁ&lt;/b&gt; tus carteras como respaldadas.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Backs up your ENCRYPTED wallet data to a series of &lt;b&gt;QR codes&lt;/b&gt;. Once printed these can be stored in a secure location.</source>
        <translation>Guarda una copia de seguridad CIFRADA de los datos de tus carteras en una serie de &lt;b&gt;códigos QR&lt;/b&gt;. Una vez impresos, puedes guardarlos en un lugar seguro.</translation>
    </message>
    <message>
        <source>This &lt;b&gt;WILL NOT&lt;/b&gt; mark your wallets as backed up. </source>
        <translation>Esto &lt;b&gt;NO MARCARÁ&lt;/b&gt; tus carteras como respaldadas. </translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>KtComboBoxSearch</name>
    <message>
        <source>Type here to search</source>
        <translation>Escribe aquí para buscar</translation>
    </message>
</context>
<context>
    <name>KtCurrencies</name>
    <message>
        <source>Unknown ID: 0x</source>
        <translation>ID desconocido: 0x</translation>
    </message>
</context>
<context>
    <name>KtCustomNetworksSettings</name>
    <message>
        <source>Editing %1</source>
        <translation>Editando %1</translation>
    </message>
    <message>
        <source>Chain ID shouldn&apos;t be empty!</source>
        <translation>¡El ID de cadena no puede estar vacío!</translation>
    </message>
    <message>
        <source>Chain ID is too large!</source>
        <translation>¡El ID de cadena es demasiado grande!</translation>
    </message>
    <message>
        <source>Network name shouldn&apos;t be empty!</source>
        <translation>¡El nombre de la red no puede estar vacío!</translation>
    </message>
    <message>
        <source>RPC URL shouldn&apos;t be empty!</source>
        <translation>¡La URL de RPC no puede estar vacía!</translation>
    </message>
    <message>
        <source>Symbol shouldn&apos;t be empty!</source>
        <translation>¡El símbolo no puede estar vacío!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be empty!</source>
        <translation>¡Los decimales no pueden estar vacíos!</translation>
    </message>
    <message>
        <source>Decimal places shouldn&apos;t be more than 77!</source>
        <translation>¡Los decimales no pueden ser más de 77!</translation>
    </message>
    <message>
        <source>Network with this chain ID already exists!</source>
        <translation>¡Ya existe una red con este ID de cadena!</translation>
    </message>
    <message>
        <source>Invalid number of decimals.</source>
        <translation>Número de decimales no válido.</translation>
    </message>
    <message>
        <source>RPC URL is invalid!</source>
        <translation>¡La URL de RPC no es válida!</translation>
    </message>
    <message>
        <source>Chain ID is invalid! RPC returned ID %1.</source>
        <translation>¡El ID de cadena no es válido! El RPC devolvió el ID %1.</translation>
    </message>
    <message>
        <source>API key is invalid!</source>
        <translation>¡La clave API no es válida!</translation>
    </message>
    <message>
        <source>Warning: explorer URL is invalid! Only basic wallet info will be available.</source>
        <translation>Advertencia: ¡la URL del explorador no es válida! Solo estará disponible la información básica de la cartera.</translation>
    </message>
    <message>
        <source>Network successfully added.</source>
        <translation>Red añadida correctamente.</translation>
    </message>
    <message>
        <source>Network successfully updated.</source>
        <translation>Red actualizada correctamente.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>An error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Se ha producido un error; contacta con el soporte y facilítale esta información: 0x%1</translation>
    </message>
    <message>
        <source>(modified)</source>
        <translation>(modificada)</translation>
    </message>
    <message>
        <source>(predefined)</source>
        <translation>(predefinida)</translation>
    </message>
    <message>
        <source>Network settings successfully reset.</source>
        <translation>Ajustes de red restablecidos correctamente.</translation>
    </message>
    <message>
        <source>Remove %1 Network</source>
        <translation>Eliminar la red %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this network? This will also remove all custom token definitions on this network.</source>
        <translation>¿Seguro que quieres eliminar esta red? También se eliminarán todas las definiciones de tokens personalizados de esta red.</translation>
    </message>
    <message>
        <source>Network successfully removed.</source>
        <translation>Red eliminada correctamente.</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Seleccionar red</translation>
    </message>
    <message>
        <source>Add new custom network</source>
        <translation>Añadir red personalizada</translation>
    </message>
    <message>
        <source>Adding new custom network</source>
        <translation>Añadiendo red personalizada</translation>
    </message>
    <message>
        <source>Chain ID (required):</source>
        <translation>ID de cadena (obligatorio):</translation>
    </message>
    <message>
        <source>Can&apos;t change value on predefined network</source>
        <translation>No se puede cambiar el valor en una red predefinida</translation>
    </message>
    <message>
        <source>Please enter Chain ID here, only numbers, no white spaces!</source>
        <translation>¡Introduce aquí el ID de cadena, solo números, sin espacios!</translation>
    </message>
    <message>
        <source>Search EVM networks</source>
        <translation>Buscar redes EVM</translation>
    </message>
    <message>
        <source>Enter Network name/Chain ID</source>
        <translation>Introduce nombre de red/ID de cadena</translation>
    </message>
    <message>
        <source>Include Testnets</source>
        <translation>Incluir redes de prueba</translation>
    </message>
    <message>
        <source>Test network</source>
        <translation>Red de prueba</translation>
    </message>
    <message>
        <source>Deprecated network</source>
        <translation>Red obsoleta</translation>
    </message>
    <message>
        <source>Incubating network</source>
        <translation>Red en incubación</translation>
    </message>
    <message>
        <source>Network name (required):</source>
        <translation>Nombre de la red (obligatorio):</translation>
    </message>
    <message>
        <source>Please enter network name here</source>
        <translation>Introduce aquí el nombre de la red</translation>
    </message>
    <message>
        <source>RPC URL (required):</source>
        <translation>URL de RPC (obligatoria):</translation>
    </message>
    <message>
        <source>Leave empty to use default RPC URL</source>
        <translation>Déjalo vacío para usar la URL de RPC predeterminada</translation>
    </message>
    <message>
        <source>Please enter RPC URL here</source>
        <translation>Introduce aquí la URL de RPC</translation>
    </message>
    <message>
        <source>Select RPC URL</source>
        <translation>Seleccionar URL de RPC</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Tiempo de respuesta</translation>
    </message>
    <message>
        <source>RPC blockheight not up to date.</source>
        <translation>La altura de bloque del RPC no está actualizada.</translation>
    </message>
    <message>
        <source>Unreachable</source>
        <translation>Inaccesible</translation>
    </message>
    <message>
        <source>Symbol (required):</source>
        <translation>Símbolo (obligatorio):</translation>
    </message>
    <message>
        <source>Please enter symbol here</source>
        <translation>Introduce aquí el símbolo</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimales:</translation>
    </message>
    <message>
        <source>Please enter decimal places here</source>
        <translation>Introduce aquí los decimales</translation>
    </message>
    <message>
        <source>Explorer URL (optional):</source>
        <translation>URL del explorador (opcional):</translation>
    </message>
    <message>
        <source>Leave empty to use default explorer URL</source>
        <translation>Déjalo vacío para usar la URL del explorador predeterminada</translation>
    </message>
    <message>
        <source>Please enter explorer URL here</source>
        <translation>Introduce aquí la URL del explorador</translation>
    </message>
    <message>
        <source>API key (optional):</source>
        <translation>Clave API (opcional):</translation>
    </message>
    <message>
        <source>Please enter %1API key here, if you have it</source>
        <translation>Introduce aquí tu clave %1API, si la tienes</translation>
    </message>
    <message>
        <source>Update network</source>
        <translation>Actualizar red</translation>
    </message>
    <message>
        <source>Save network</source>
        <translation>Guardar red</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KtCustomTokens</name>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Dirección del contrato</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Dirección del token</translation>
    </message>
    <message>
        <source>No wallets detected</source>
        <translation>No se han detectado carteras</translation>
    </message>
    <message>
        <source>Select network</source>
        <translation>Seleccionar red</translation>
    </message>
    <message>
        <source>Selected network</source>
        <translation>Red seleccionada</translation>
    </message>
    <message>
        <source>Select token type</source>
        <translation>Seleccionar tipo de token</translation>
    </message>
    <message>
        <source>Selected token type</source>
        <translation>Tipo de token seleccionado</translation>
    </message>
    <message>
        <source>Select token</source>
        <translation>Seleccionar token</translation>
    </message>
    <message>
        <source>Selected token</source>
        <translation>Token seleccionado</translation>
    </message>
    <message>
        <source>Add new custom %1 token</source>
        <translation>Añadir nuevo token %1 personalizado</translation>
    </message>
    <message>
        <source>Please enter %1 here</source>
        <translation>Introduce aquí %1</translation>
    </message>
    <message>
        <source>Searching for symbol information...</source>
        <translation>Buscando información del símbolo...</translation>
    </message>
    <message>
        <source>Searching for contract information...</source>
        <translation>Buscando información del contrato...</translation>
    </message>
    <message>
        <source>The following information was auto-obtained from the blockchain:</source>
        <translation>La siguiente información se ha obtenido automáticamente de la cadena de bloques:</translation>
    </message>
    <message>
        <source>Some fields could not be auto-obtained, please enter that information manually.</source>
        <translation>Algunos campos no se han podido obtener automáticamente; introduce esa información manualmente.</translation>
    </message>
    <message>
        <source>Could not fetch contract data, please enter information manually.</source>
        <translation>No se han podido obtener los datos del contrato; introduce la información manualmente.</translation>
    </message>
    <message>
        <source>Unsupported token type.</source>
        <translation>Tipo de token no compatible.</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimales:</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>Nombre completo:</translation>
    </message>
    <message>
        <source>Short name / Ticker:</source>
        <translation>Nombre corto / Ticker:</translation>
    </message>
    <message>
        <source>A token with that name already exists.</source>
        <translation>Ya existe un token con ese nombre.</translation>
    </message>
    <message>
        <source>Invalid number of decimals.</source>
        <translation>Número de decimales no válido.</translation>
    </message>
    <message>
        <source>A token with that Short Name/Ticker already exists.</source>
        <translation>Ya existe un token con ese nombre corto/ticker.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An unknown error has occured, please contact support and give them this information: 0x%1</source>
        <translation>Se ha producido un error desconocido; contacta con el soporte y facilítale esta información: 0x%1</translation>
    </message>
    <message>
        <source>Adding new token</source>
        <translation>Añadiendo nuevo token</translation>
    </message>
    <message>
        <source>Editing: %1</source>
        <translation>Editando: %1</translation>
    </message>
    <message>
        <source>That is not a valid %1 %2.</source>
        <translation>No es válido como %2 de %1.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definiciones de tokens personalizados</translation>
    </message>
    <message>
        <source>No wallets of this type exist.</source>
        <translation>No existen carteras de este tipo.</translation>
    </message>
    <message>
        <source>This token type is not supported.</source>
        <translation>Este tipo de token no es compatible.</translation>
    </message>
    <message>
        <source>Token deprecated!</source>
        <translation>¡Token obsoleto!</translation>
    </message>
    <message>
        <source>It seems this token is deprecated and no longer in use or it has moved to it&apos;s own blockchain!</source>
        <translation>Parece que este token está obsoleto y ya no se usa, ¡o se ha trasladado a su propia cadena de bloques!</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Haz clic aquí</translation>
    </message>
    <message>
        <source> for more information.</source>
        <translation> para más información.</translation>
    </message>
    <message>
        <source>Would you like to continue regardless?</source>
        <translation>¿Quieres continuar de todos modos?</translation>
    </message>
    <message>
        <source>Please enter the number of decimal places</source>
        <translation>Introduce el número de decimales</translation>
    </message>
    <message>
        <source>Invalid number of decimal places</source>
        <translation>Número de decimales no válido</translation>
    </message>
    <message>
        <source>Please enter the full name</source>
        <translation>Introduce el nombre completo</translation>
    </message>
    <message>
        <source>Please enter the short name</source>
        <translation>Introduce el nombre corto</translation>
    </message>
    <message>
        <source>Please first select token network</source>
        <translation>Selecciona primero la red del token</translation>
    </message>
    <message>
        <source>Custom token created successfully.</source>
        <translation>Token personalizado creado correctamente.</translation>
    </message>
    <message>
        <source>Custom token saved successfully.</source>
        <translation>Token personalizado guardado correctamente.</translation>
    </message>
    <message>
        <source>internal error TZVR -1</source>
        <translation>error interno TZVR -1</translation>
    </message>
    <message>
        <source>Already exists!</source>
        <translation>¡Ya existe!</translation>
    </message>
    <message>
        <source>A token with this contract address already exists named &apos;%1&apos;.

 Would you like to enable it instead?</source>
        <translation>Ya existe un token con esta dirección de contrato llamado &apos;%1&apos;.

 ¿Quieres activarlo en su lugar?</translation>
    </message>
    <message>
        <source>Token %1 was enabled</source>
        <translation>Se ha activado el token %1</translation>
    </message>
    <message>
        <source>A token with this contract address already exists!</source>
        <translation>¡Ya existe un token con esta dirección de contrato!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Token %1 was not enabled</source>
        <translation>No se ha activado el token %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later.</source>
        <translation>¿Seguro que quieres eliminar este token? No afectará al saldo del token y siempre podrás volver a añadirlo más tarde.</translation>
    </message>
    <message>
        <source>Token successfully removed.</source>
        <translation>Token eliminado correctamente.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>Searching for new token definitions... please wait!</source>
        <translation>Buscando nuevas definiciones de tokens... ¡espera!</translation>
    </message>
    <message>
        <source>No new custom token definitions were found.</source>
        <translation>No se han encontrado nuevas definiciones de tokens personalizados.</translation>
    </message>
    <message>
        <source>Select network first</source>
        <translation>Selecciona primero la red</translation>
    </message>
    <message>
        <source>Automatic detection not available on %1 network</source>
        <translation>La detección automática no está disponible en la red %1</translation>
    </message>
    <message>
        <source>Save Token</source>
        <translation>Guardar token</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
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
        <translation>¡NOMBRE DE CUENTA NO VÁLIDO!</translation>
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
        <translation>¡No hay pools de staking disponibles! Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The wallet is no longer on the device.</source>
        <translation>La cartera ya no está en el dispositivo.</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Se requiere una acción en el dispositivo</translation>
    </message>
    <message>
        <source>Confirm the new wallet name on your Kettara</source>
        <translation>Confirma el nuevo nombre de la cartera en tu Kettara</translation>
    </message>
    <message>
        <source>Collection: %1</source>
        <translation>Colección: %1</translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Nombre de la colección: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID de la colección: </translation>
    </message>
    <message>
        <source>You haven&apos;t selected a delegate type for this KtListView or it doesn&apos;t exists!</source>
        <translation>¡No has seleccionado un tipo de delegado para este KtListView o no existe!</translation>
    </message>
    <message>
        <source>%1 network</source>
        <translation>Red %1</translation>
    </message>
</context>
<context>
    <name>KtEditMenu</name>
    <message>
        <source>Cut %1</source>
        <translation>Cortar %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>Pegar %1</translation>
    </message>
</context>
<context>
    <name>KtExportSettings</name>
    <message>
        <source>Please choose which settings do you wish to export:</source>
        <translation>Elige qué ajustes quieres exportar:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Tokens personalizados</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Redes personalizadas</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Monedas mostradas/ocultas</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Dispositivo de solo lectura</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Select at leat one setting type to export</source>
        <translation>Selecciona al menos un tipo de ajuste para exportar</translation>
    </message>
    <message>
        <source>Generate QRs</source>
        <translation>Generar QR</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Error creating export data. (DD %1)</source>
        <translation>Error al crear los datos de exportación. (DD %1)</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Elige un archivo</translation>
    </message>
    <message>
        <source>Kettara Settings (*.kettaraSettings)</source>
        <translation>Ajustes de Kettara (*.kettaraSettings)</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Settings file has been saved.</source>
        <translation>Se ha guardado el archivo de ajustes.</translation>
    </message>
    <message>
        <source>Saving settings file has failed.</source>
        <translation>No se ha podido guardar el archivo de ajustes.</translation>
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
        <translation>Dólar estadounidense</translation>
    </message>
    <message>
        <source>Japanese yen</source>
        <translation>Yen japonés</translation>
    </message>
    <message>
        <source>Chinese yuan</source>
        <translation>Yuan chino</translation>
    </message>
    <message>
        <source>Russian ruble</source>
        <translation>Rublo ruso</translation>
    </message>
    <message>
        <source>Swiss franc</source>
        <translation>Franco suizo</translation>
    </message>
    <message>
        <source>Australian dollar</source>
        <translation>Dólar australiano</translation>
    </message>
    <message>
        <source>Canadian dollar</source>
        <translation>Dólar canadiense</translation>
    </message>
    <message>
        <source>Indian rupee</source>
        <translation>Rupia india</translation>
    </message>
    <message>
        <source>Hong Kong dollar</source>
        <translation>Dólar de Hong Kong</translation>
    </message>
    <message>
        <source>South Korean won</source>
        <translation>Won surcoreano</translation>
    </message>
    <message>
        <source>South African rand</source>
        <translation>Rand sudafricano</translation>
    </message>
    <message>
        <source>Mexican peso</source>
        <translation>Peso mexicano</translation>
    </message>
    <message>
        <source>Singapore dollar</source>
        <translation>Dólar de Singapur</translation>
    </message>
    <message>
        <source>Turkish lira</source>
        <translation>Lira turca</translation>
    </message>
    <message>
        <source>Brazilian real</source>
        <translation>Real brasileño</translation>
    </message>
    <message>
        <source>Pound sterling</source>
        <translation>Libra esterlina</translation>
    </message>
    <message>
        <source>New Zealand dollar</source>
        <translation>Dólar neozelandés</translation>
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
        <translation>¡Tus ajustes se han importado correctamente!</translation>
    </message>
    <message>
        <source>Importing data... please wait!</source>
        <translation>Importando datos... ¡espera!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Introduce tu nueva contraseña para el dispositivo de solo lectura. Esta contraseña servirá para desbloquear tu dispositivo de solo lectura.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Restores your exported settings from a file.</source>
        <translation>Restaura tus ajustes exportados desde un archivo.</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your settings from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Restaura tus ajustes desde una serie de códigos QR impresos. Necesitarás una cámara o fotos de las páginas.</translation>
    </message>
    <message>
        <source>The following settings can be imported:</source>
        <translation>Se pueden importar los siguientes ajustes:</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Import file doesn&apos;t contain data of this setting type</source>
        <translation>El archivo de importación no contiene datos de este tipo de ajuste</translation>
    </message>
    <message>
        <source>Custom tokens</source>
        <translation>Tokens personalizados</translation>
    </message>
    <message>
        <source>Custom networks</source>
        <translation>Redes personalizadas</translation>
    </message>
    <message>
        <source>Shown/Hidden currencies</source>
        <translation>Monedas mostradas/ocultas</translation>
    </message>
    <message>
        <source>View only device</source>
        <translation>Dispositivo de solo lectura</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Conecta una cámara web a tu ordenador. Ten en cuenta que puede que tengas que reiniciar la aplicación Kettara al conectar una cámara web.</translation>
    </message>
    <message>
        <source>IMPORTED %1/%2</source>
        <translation>IMPORTADO %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Escanea o importa al menos una imagen para ver las partes que faltan.</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Tendrás que escanear todas las partes. Esta todavía falta.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>No suitable data detected</source>
        <translation>No se han detectado datos adecuados</translation>
    </message>
    <message>
        <source>Select at leat one setting type to import</source>
        <translation>Selecciona al menos un tipo de ajuste para importar</translation>
    </message>
    <message>
        <source>Load from image</source>
        <translation>Cargar desde imagen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Elige un archivo</translation>
    </message>
    <message>
        <source>Kettara Settings (*.kettaraSettings)</source>
        <translation>Ajustes de Kettara (*.kettaraSettings)</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Elige un archivo que contenga códigos QR</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Archivos de imagen (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Error importing settings data. (File %1)</source>
        <translation>Error al importar los datos de ajustes. (Archivo %1)</translation>
    </message>
</context>
<context>
    <name>KtNativeEventFilter</name>
    <message>
        <source>Select folder to save the files in</source>
        <translation>Selecciona la carpeta donde guardar los archivos</translation>
    </message>
</context>
<context>
    <name>KtPopup</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>KtPreferences</name>
    <message>
        <source>Don&apos;t use</source>
        <translation>No usar</translation>
    </message>
    <message>
        <source>Always use</source>
        <translation>Usar siempre</translation>
    </message>
    <message>
        <source>Use for current session</source>
        <translation>Usar en esta sesión</translation>
    </message>
    <message>
        <source>Wipe &amp; Don&apos;t use</source>
        <translation>Borrar y no usar</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Currently N/A</source>
        <translation>No disponible ahora</translation>
    </message>
    <message>
        <source>Update firmware first</source>
        <translation>Actualiza antes el firmware</translation>
    </message>
    <message>
        <source>Set up in OS</source>
        <translation>Configurar en el sistema</translation>
    </message>
    <message>
        <source>Legacy (P2PKH)</source>
        <translation>Heredado (P2PKH)</translation>
    </message>
    <message>
        <source>Compatibility Segwit (P2SH/P2WPKH)</source>
        <translation>Segwit de compatibilidad (P2SH/P2WPKH)</translation>
    </message>
    <message>
        <source>Native Segwit Pubkey Hash (P2WPKH)</source>
        <translation>Segwit nativo con hash de clave pública (P2WPKH)</translation>
    </message>
    <message>
        <source>Select theme</source>
        <translation>Seleccionar tema</translation>
    </message>
    <message>
        <source>Comparison fiat</source>
        <translation>Fiat de comparación</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>AI Translated</source>
        <translation>Traducido con IA</translation>
    </message>
    <message>
        <source>Use biometry</source>
        <translation>Usar biometría</translation>
    </message>
    <message>
        <source>By enabling biometric authentication (such as Touch ID, Face ID on macOS or Windows Hello on Windows), you consent to using your device’s built-in biometric security features to securely store and access your passwords.&lt;br&gt;</source>
        <translation>Al activar la autenticación biométrica (como Touch ID o Face ID en macOS, o Windows Hello en Windows), aceptas usar las funciones de seguridad biométrica integradas de tu dispositivo para guardar tus contraseñas y acceder a ellas de forma segura.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Your biometric data (fingerprint, facial recognition) is never shared with us and remains securely stored on your device.</source>
        <translation>Tus datos biométricos (huella dactilar, reconocimiento facial) nunca se comparten con nosotros y permanecen guardados de forma segura en tu dispositivo.</translation>
    </message>
    <message>
        <source>This feature enhances security by allowing only you to access your stored credentials.</source>
        <translation>Esta función mejora la seguridad al permitir que solo tú accedas a tus credenciales guardadas.</translation>
    </message>
    <message>
        <source>You can disable biometric authentication at any time in your system settings or Kettara Desktop Application.</source>
        <translation>Puedes desactivar la autenticación biométrica en cualquier momento en los ajustes del sistema o en la aplicación de escritorio Kettara.</translation>
    </message>
    <message>
        <source>By proceeding, you acknowledge and agree to use biometric authentication for password storage on this device.</source>
        <translation>Al continuar, reconoces y aceptas usar la autenticación biométrica para guardar contraseñas en este dispositivo.</translation>
    </message>
    <message>
        <source>Consent needed</source>
        <translation>Se necesita consentimiento</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Acepto</translation>
    </message>
    <message>
        <source>I don&apos;t consent</source>
        <translation>No acepto</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>This will erase all currently stored biometry protected passwords and disable biometry! &lt;br&gt;&lt;br&gt;Are you sure?</source>
        <translation>¡Se borrarán todas las contraseñas protegidas por biometría guardadas y se desactivará la biometría! &lt;br&gt;&lt;br&gt;¿Seguro?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Advanced mode:</source>
        <translation>Modo avanzado:</translation>
    </message>
    <message>
        <source>Bitcoin address type used</source>
        <translation>Tipo de dirección de Bitcoin usado</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>Show currencies with no funds in portfolio:</source>
        <translation>Mostrar monedas sin fondos en el portafolio:</translation>
    </message>
    <message>
        <source>Count in the balance of hidden wallets:</source>
        <translation>Incluir en el saldo las carteras ocultas:</translation>
    </message>
    <message>
        <source>Automatic update check:</source>
        <translation>Buscar actualizaciones automáticamente:</translation>
    </message>
    <message>
        <source>Enable WalletConnect:</source>
        <translation>Activar WalletConnect:</translation>
    </message>
    <message>
        <source>Enable wallet name lookups:</source>
        <translation>Activar la búsqueda de nombres de cartera:</translation>
    </message>
    <message>
        <source>Show banners on main screen:</source>
        <translation>Mostrar banners en la pantalla principal:</translation>
    </message>
    <message>
        <source>Text zoom factor:</source>
        <translation>Factor de zoom del texto:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>Confirmations until accepted:</source>
        <translation>Confirmaciones hasta aceptarse:</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Confirmaciones: </translation>
    </message>
    <message>
        <source>Warn me if fee exceeds:</source>
        <translation>Avisarme si la comisión supera:</translation>
    </message>
    <message>
        <source>Amount: </source>
        <translation>Importe: </translation>
    </message>
    <message>
        <source>Inactivity auto log out after:</source>
        <translation>Cerrar sesión tras inactividad de:</translation>
    </message>
    <message>
        <source>Minutes: </source>
        <translation>Minutos: </translation>
    </message>
    <message>
        <source>Log events on next application start:</source>
        <translation>Registrar eventos en el próximo inicio:</translation>
    </message>
    <message>
        <source>Select log folder:</source>
        <translation>Seleccionar carpeta de registros:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Open log folder:</source>
        <translation>Abrir carpeta de registros:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Send log file to Kettara support:</source>
        <translation>Enviar el archivo de registro al soporte de Kettara:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>KtQuickFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file&apos;s name.</source>
        <translation>%1 es una carpeta: introduce el nombre de un archivo.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>%1 ends with a slash, so it names a folder: type a file&apos;s name.</source>
        <translation>%1 termina en barra, así que designa una carpeta: introduce el nombre de un archivo.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 es un archivo, no una carpeta.</translation>
    </message>
</context>
<context>
    <name>KtRemoveBackup</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? &lt;br&gt;&lt;br&gt;This operation can not be undone!</source>
        <translation>¿SEGURO QUE QUIERES CONTINUAR? &lt;br&gt;&lt;br&gt;¡Esta operación no se puede deshacer!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Se requiere una acción en el dispositivo</translation>
    </message>
    <message>
        <source>Confirm removing backup(s) on your Kettara.</source>
        <translation>Confirma la eliminación de las copias de seguridad en tu Kettara.</translation>
    </message>
    <message>
        <source>Failed to delete the following backups:</source>
        <translation>No se pudieron eliminar las siguientes copias de seguridad:</translation>
    </message>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Copia sin nombre)</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>All selected backups erased successfully.</source>
        <translation>Se han borrado correctamente todas las copias de seguridad seleccionadas.</translation>
    </message>
    <message>
        <source>CANCELLED</source>
        <translation>CANCELADO</translation>
    </message>
    <message>
        <source>Action was cancelled on your device.</source>
        <translation>Se canceló la acción en tu dispositivo.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Failed to remove backup(s).</source>
        <translation>No se pudieron eliminar las copias de seguridad.</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Falta la tarjeta SD</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>No se ha detectado ninguna tarjeta SD.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>¡Error al leer la MicroSD!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>No se pudo leer la tarjeta MicroSD; puede que esté dañada o que no esté bien insertada.</translation>
    </message>
    <message>
        <source>Please choose which backups do you wish to erase:</source>
        <translation>Elige qué copias de seguridad quieres borrar:</translation>
    </message>
    <message>
        <source>No backups found.</source>
        <translation>No se han encontrado copias de seguridad.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Cargando copias de seguridad...</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Borrar selección</translation>
    </message>
    <message numerus="yes">
        <source>Erase %2 of %1 backup(s)</source>
        <comment>number of backups listed</comment>
        <translation>
            <numerusform>Borrar %2 de %1 copia de seguridad</numerusform>
            <numerusform>Borrar %2 de %1 copias de seguridad</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KtReplaceQuestion</name>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KtRestore</name>
    <message>
        <source>SD Card</source>
        <translation>Tarjeta SD</translation>
    </message>
    <message>
        <source>Restores your wallet data from an SD card. Before you restore, make sure your Kettara has an SD card inserted.</source>
        <translation>Restaura los datos de tus carteras desde una tarjeta SD. Antes de restaurar, asegúrate de que tu Kettara tiene una tarjeta SD insertada.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WARNING:&lt;/b&gt; All data on your Kettara will be erased!</source>
        <translation>&lt;b&gt;ADVERTENCIA:&lt;/b&gt; ¡Se borrarán todos los datos de tu Kettara!</translation>
    </message>
    <message>
        <source>PaperQR</source>
        <translation>PaperQR</translation>
    </message>
    <message>
        <source>Restores your wallet data from a series of printed QR codes. You will need access to a camera or photos of the pages.</source>
        <translation>Restaura los datos de tus carteras desde una serie de códigos QR impresos. Necesitarás una cámara o fotos de las páginas.</translation>
    </message>
</context>
<context>
    <name>KtSearch</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Caps lock is on</source>
        <translation>Bloq Mayús activado</translation>
    </message>
</context>
<context>
    <name>KtSettings</name>
    <message>
        <source>The settings file could not be made</source>
        <translation>No se pudo crear el archivo de ajustes</translation>
    </message>
    <message>
        <source>The settings file is read-only</source>
        <translation>El archivo de ajustes es de solo lectura</translation>
    </message>
    <message>
        <source>The device&apos;s identifier could not be read</source>
        <translation>No se pudo leer el identificador del dispositivo</translation>
    </message>
</context>
<context>
    <name>KtShowHideCurrency</name>
    <message>
        <source>Core Currencies</source>
        <translation>Monedas principales</translation>
    </message>
    <message>
        <source>Core Ethereum Tokens</source>
        <translation>Tokens principales de Ethereum</translation>
    </message>
    <message>
        <source>Ethereum Custom Tokens</source>
        <translation>Tokens personalizados de Ethereum</translation>
    </message>
    <message>
        <source>Ethereum Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Ethereum</translation>
    </message>
    <message>
        <source>Polygon Custom Tokens</source>
        <translation>Tokens personalizados de Polygon</translation>
    </message>
    <message>
        <source>Polygon Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Polygon</translation>
    </message>
    <message>
        <source>BNB Smart Chain Custom Tokens</source>
        <translation>Tokens personalizados de BNB Smart Chain</translation>
    </message>
    <message>
        <source>BNB Smart Chain Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de BNB Smart Chain</translation>
    </message>
    <message>
        <source>Huobi Custom Tokens</source>
        <translation>Tokens personalizados de Huobi</translation>
    </message>
    <message>
        <source>Huobi Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Huobi</translation>
    </message>
    <message>
        <source>Fantom Custom Tokens</source>
        <translation>Tokens personalizados de Fantom</translation>
    </message>
    <message>
        <source>Fantom Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Fantom</translation>
    </message>
    <message>
        <source>Cronos Custom Tokens</source>
        <translation>Tokens personalizados de Cronos</translation>
    </message>
    <message>
        <source>Cronos Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Cronos</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Custom Tokens</source>
        <translation>Tokens personalizados de Avalanche C-Chain</translation>
    </message>
    <message>
        <source>Avalanche C-Chain Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Avalanche C-Chain</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Custom Tokens</source>
        <translation>Tokens personalizados de BNB Beacon Chain</translation>
    </message>
    <message>
        <source>BNB Beacon Chain Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de BNB Beacon Chain</translation>
    </message>
    <message>
        <source>Cardano Custom Tokens</source>
        <translation>Tokens personalizados de Cardano</translation>
    </message>
    <message>
        <source>Cardano Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Cardano</translation>
    </message>
    <message>
        <source>Solana Custom Tokens</source>
        <translation>Tokens personalizados de Solana</translation>
    </message>
    <message>
        <source>Solana Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Solana</translation>
    </message>
    <message>
        <source>Velas Custom Tokens</source>
        <translation>Tokens personalizados de Velas</translation>
    </message>
    <message>
        <source>Velas Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Velas</translation>
    </message>
    <message>
        <source>Velas Native Custom Tokens</source>
        <translation>Tokens personalizados nativos de Velas</translation>
    </message>
    <message>
        <source>Velas Native Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba nativos de Velas</translation>
    </message>
    <message>
        <source>Tron Custom Tokens</source>
        <translation>Tokens personalizados de Tron</translation>
    </message>
    <message>
        <source>Tron Test Custom Tokens</source>
        <translation>Tokens personalizados de prueba de Tron</translation>
    </message>
    <message>
        <source>Custom Networks</source>
        <translation>Redes personalizadas</translation>
    </message>
    <message>
        <source>Custom Networks Tokens</source>
        <translation>Tokens de redes personalizadas</translation>
    </message>
    <message>
        <source>Type here to search currencies...</source>
        <translation>Escribe aquí para buscar monedas...</translation>
    </message>
    <message>
        <source>You must disable %1 tokens first!</source>
        <translation>¡Primero debes desactivar los tokens de %1!</translation>
    </message>
</context>
<context>
    <name>KtTransactions</name>
    <message>
        <source> - rate limit reached!</source>
        <translation> - ¡límite de peticiones alcanzado!</translation>
    </message>
</context>
<context>
    <name>KtUpdateFirmware</name>
    <message>
        <source>Current device firmware: %1</source>
        <translation>Firmware actual del dispositivo: %1</translation>
    </message>
    <message>
        <source>Check for firmware update</source>
        <translation>Buscar actualización de firmware</translation>
    </message>
</context>
<context>
    <name>KtUpdateSoftware</name>
    <message>
        <source>Current application version: %1</source>
        <translation>Versión actual de la aplicación: %1</translation>
    </message>
    <message>
        <source>Check for software update</source>
        <translation>Buscar actualización de software</translation>
    </message>
</context>
<context>
    <name>KtValue</name>
    <message>
        <source>Illegal multiplier</source>
        <translation>Multiplicador no válido</translation>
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
        <translation>Crea, actualiza o elimina el dispositivo de solo lectura de Kettara.&lt;br&gt;&lt;br&gt;Esta opción te permite ver todas tus carteras de criptomonedas sin conectar el dispositivo Kettara real (con funciones limitadas, ver abajo).&lt;br&gt;&lt;br&gt;Solo se copian las direcciones públicas de las carteras. Las claves privadas permanecen a salvo en tu dispositivo Kettara.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>View only mode features:</source>
        <translation>Funciones del modo de solo lectura:</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portafolio</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>Mis NFT</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Añadir cartera</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Update View only device</source>
        <translation>Actualizar dispositivo de solo lectura</translation>
    </message>
    <message>
        <source>Create View only device</source>
        <translation>Crear dispositivo de solo lectura</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Enter your new password for View only device. This password will be used to unlock your View only device.</source>
        <translation>Introduce tu nueva contraseña para el dispositivo de solo lectura. Esta contraseña servirá para desbloquear tu dispositivo de solo lectura.</translation>
    </message>
    <message>
        <source>Remove View only device</source>
        <translation>Eliminar dispositivo de solo lectura</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error removing View only device. Error code: %1</source>
        <translation>Error al eliminar el dispositivo de solo lectura. Código de error: %1</translation>
    </message>
    <message>
        <source>Device removed</source>
        <translation>Dispositivo eliminado</translation>
    </message>
    <message>
        <source>View only device was removed.</source>
        <translation>Se ha eliminado el dispositivo de solo lectura.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>You are sure you want to remove View only device?</source>
        <translation>¿Seguro que quieres eliminar el dispositivo de solo lectura?</translation>
    </message>
</context>
<context>
    <name>KtWarningWindow</name>
    <message>
        <source>You must enable Advanced mode to use this feature.</source>
        <translation>Debes activar el modo avanzado para usar esta función.</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Abrir preferencias</translation>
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
        <translation>Se requiere una acción en el dispositivo</translation>
    </message>
    <message>
        <source>Enter your global PIN on selected device</source>
        <translation>Introduce tu PIN global en el dispositivo seleccionado</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>There&apos;s another global password already stored. Do you want to replace it with currently entered password?</source>
        <translation>Ya hay otra contraseña global guardada. ¿Quieres sustituirla por la contraseña introducida?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Incorrect password or PIN</source>
        <translation>Contraseña o PIN incorrectos</translation>
    </message>
    <message>
        <source>Either your global password or global PIN was incorrect, please try again</source>
        <translation>La contraseña global o el PIN global eran incorrectos; vuelve a intentarlo</translation>
    </message>
    <message>
        <source>Choose device</source>
        <translation>Elegir dispositivo</translation>
    </message>
    <message>
        <source>Welcome to your Kettara</source>
        <translation>Bienvenido a tu Kettara</translation>
    </message>
    <message>
        <source>Biometry available</source>
        <translation>Biometría disponible</translation>
    </message>
    <message>
        <source>Enter your global password</source>
        <translatorcomment>Short form: the password field&apos;s placeholder has a fixed width.</translatorcomment>
        <translation>Tu contraseña global</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Ningún dispositivo seleccionado</translation>
    </message>
    <message>
        <source>No device key in this build: it cannot open a device</source>
        <translation>Esta compilación no tiene clave de dispositivo: no puede abrir ningún dispositivo</translation>
    </message>
    <message>
        <source>No device detected</source>
        <translation>No se ha detectado ningún dispositivo</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Modo de solo lectura</translation>
    </message>
    <message>
        <source>Device %1 connected %2</source>
        <translation>Dispositivo %1 conectado %2</translation>
    </message>
    <message>
        <source>Initialize new device?</source>
        <translation>¿Inicializar el nuevo dispositivo?</translation>
    </message>
    <message>
        <source>New device connected, would you like to initialize it now? &lt;br&gt;This will lock the current wallet</source>
        <translation>Se ha conectado un nuevo dispositivo; ¿quieres inicializarlo ahora? &lt;br&gt;Esto bloqueará la cartera actual</translation>
    </message>
    <message>
        <source>Wallets Are For Pocket Money.</source>
        <translation>Las carteras son para el dinero de bolsillo.</translation>
    </message>
    <message>
        <source>Kettara Is For Safe Keeping.</source>
        <translation>Kettara es para guardarlo a salvo.</translation>
    </message>
    <message>
        <source>Learn more about Kettara and the security we use to keep your tokens and coins safe.</source>
        <translation>Descubre más sobre Kettara y la seguridad que usamos para proteger tus tokens y monedas.</translation>
    </message>
    <message>
        <source>Stay chill.</source>
        <translation>Tranquilo.</translation>
    </message>
    <message>
        <source>To the moon.</source>
        <translation>Hasta la luna.</translation>
    </message>
    <message>
        <source>I&apos;m keeping your NFTs.</source>
        <translation>Yo guardo tus NFT.</translation>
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
        <translation>CLUF</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1. They apply until the program ends; saving is tried again at the next change.</source>
        <translation>No se han podido guardar tus ajustes: %1. Se aplican hasta que se cierre el programa; se volverá a intentar guardarlos en el próximo cambio.</translation>
    </message>
    <message>
        <source>Printing to the file has failed.</source>
        <translation>Error al imprimir en el archivo.</translation>
    </message>
    <message>
        <source>The device has detected a corrupted wallet. This is a serious issue that will require you to restore from a backup. Please contact support.</source>
        <translation>El dispositivo ha detectado una cartera dañada. Es un problema grave que te obligará a restaurar desde una copia de seguridad. Contacta con el soporte.</translation>
    </message>
    <message>
        <source>There was an issue reading the wallets, please contact support with this message: %1</source>
        <translation>Se produjo un problema al leer las carteras; contacta con el soporte con este mensaje: %1</translation>
    </message>
    <message>
        <source>THEME ERROR</source>
        <translation>ERROR DE TEMA</translation>
    </message>
    <message>
        <source>The selected theme: &apos;%1&apos; was not found. Reverting to default theme.</source>
        <translation>No se encontró el tema seleccionado: &apos;%1&apos;. Se vuelve al tema predeterminado.</translation>
    </message>
    <message>
        <source>Theme &apos;%1&apos; contains an error of type %2 on property %3. Reverting to default theme</source>
        <translation>El tema &apos;%1&apos; contiene un error de tipo %2 en la propiedad %3. Se vuelve al tema predeterminado</translation>
    </message>
    <message>
        <source>Your settings could not be read, so the program started with its default settings. The old settings file is kept, unchanged, as %1</source>
        <translation>No se pudo leer su configuración, por lo que el programa se inició con la configuración predeterminada. El archivo de configuración anterior se conserva, sin cambios, como %1</translation>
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
        <translation>Red %1</translation>
    </message>
</context>
<context>
    <name>NeverShowAgainSwitch</name>
    <message>
        <source>Never show again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>PopupAddMissingTokens</name>
    <message>
        <source>There was an error adding custom token definitions. No definitions were added.</source>
        <translation>Se produjo un error al añadir las definiciones de tokens personalizados. No se añadió ninguna definición.</translation>
    </message>
    <message>
        <source>All selected custom token definitions were added.</source>
        <translation>Se han añadido todas las definiciones de tokens personalizados seleccionadas.</translation>
    </message>
    <message>
        <source>Added custom token definitions for </source>
        <translation>Se han añadido definiciones de tokens personalizados para </translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source> Other token definitions could not be added.</source>
        <translation> No se pudieron añadir las demás definiciones de tokens.</translation>
    </message>
    <message>
        <source>Error while adding custom token definitions.</source>
        <translation>Error al añadir las definiciones de tokens personalizados.</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definiciones de tokens personalizados</translation>
    </message>
    <message>
        <source>Auto detected tokens</source>
        <translation>Tokens detectados automáticamente</translation>
    </message>
    <message>
        <source>The following supported custom token definitions were found:</source>
        <translation>Se han encontrado las siguientes definiciones de tokens personalizados compatibles:</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>Añadir seleccionados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PopupCopyToType</name>
    <message>
        <source>Select target network</source>
        <translation>Seleccionar red de destino</translation>
    </message>
    <message>
        <source>New %1 wallet will be created with the same password, pin and private key.</source>
        <translation>Se creará una nueva cartera de %1 con la misma contraseña, PIN y clave privada.</translation>
    </message>
    <message>
        <source>%2 (%1) wallet with this address already exists!</source>
        <translation>¡Ya existe una cartera de %2 (%1) con esta dirección!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Se requiere una acción en el dispositivo</translation>
    </message>
    <message>
        <source>Confirm wallet copy on your Kettara!</source>
        <translation>¡Confirma la copia de la cartera en tu Kettara!</translation>
    </message>
    <message>
        <source>Copy %1 wallet</source>
        <translation>Copiar cartera de %1</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To network</source>
        <translation>A la red</translation>
    </message>
    <message>
        <source>Current wallet password:</source>
        <translation>Contraseña actual de la cartera:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Wallet successfully copied.</source>
        <translation>Cartera copiada correctamente.</translation>
    </message>
</context>
<context>
    <name>PopupCurrencySelect</name>
    <message>
        <source>Select currency first to continue.</source>
        <translation>Selecciona una moneda para continuar.</translation>
    </message>
    <message>
        <source>Select currency</source>
        <translation>Seleccionar moneda</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>RED</translation>
    </message>
    <message>
        <source>You do not have any wallets at the moment.
Please create a wallet first.</source>
        <translation>Ahora mismo no tienes ninguna cartera.
Crea primero una cartera.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>PopupDReps</name>
    <message>
        <source>Copied!</source>
        <translation>¡Copiado!</translation>
    </message>
    <message>
        <source>Copy ID</source>
        <translation>Copiar ID</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>Detalles del DRep</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Poder</translation>
    </message>
    <message>
        <source>Objectives</source>
        <translation>Objetivos</translation>
    </message>
    <message>
        <source>Motivations</source>
        <translation>Motivaciones</translation>
    </message>
    <message>
        <source>Qualifications</source>
        <translation>Cualificaciones</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PopupEditWalletUserData</name>
    <message>
        <source>Edit wallet name</source>
        <translation>Editar nombre de la cartera</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Dirección: %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Intercambiar %1 por %2</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Operar</translation>
    </message>
    <message>
        <source>Loading trading data, please wait!</source>
        <translation>Cargando datos de negociación, ¡espera!</translation>
    </message>
    <message>
        <source>No trading options available!</source>
        <translation>¡No hay opciones de negociación disponibles!</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange pairs, please try again later.</source>
        <translation>Se produjo un error al obtener los pares de intercambio; vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>No hay ofertas disponibles para comprar %1.</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>No tienes suficiente %1 en esta cartera para usarla como origen.</translation>
    </message>
    <message>
        <source>Unavailable in View only mode.</source>
        <translation>No disponible en modo de solo lectura.</translation>
    </message>
    <message>
        <source>There are no exchange pairs available for %1.</source>
        <translation>No hay pares de intercambio disponibles para %1.</translation>
    </message>
    <message>
        <source>Converting from:</source>
        <translation>Convertir desde:</translation>
    </message>
    <message>
        <source>Buying with:</source>
        <translation>Comprar con:</translation>
    </message>
    <message>
        <source>Converting to:</source>
        <translation>Convertir a:</translation>
    </message>
    <message>
        <source>Crypto currency to buy:</source>
        <translation>Criptomoneda que comprar:</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>RED</translation>
    </message>
    <message>
        <source>Available exchanges and rates for 1.0 %1:</source>
        <translation>Servicios de intercambio y tipos disponibles para 1.0 %1:</translation>
    </message>
    <message>
        <source>Please select a target currency.</source>
        <translation>Selecciona una moneda de destino.</translation>
    </message>
    <message>
        <source>(%1 not available, showing calculated value)</source>
        <translation>(%1 no disponible, se muestra el valor calculado)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FIJO</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>FLOTANTE</translation>
    </message>
    <message>
        <source>I have read and understood the %1 &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Terms&amp;amp;Conditions&lt;/a&gt;&lt;br&gt;and I understand that Kettara is in no way liable.</source>
        <translation>He leído y entendido los &lt;a style=&apos;color:%2&apos; href=&quot;#&quot;&gt;Términos &amp;amp; condiciones&lt;/a&gt; de %1&lt;br&gt;y entiendo que Kettara no es responsable en modo alguno.</translation>
    </message>
    <message>
        <source>You can not trade this currency at the moment!</source>
        <translation>¡Ahora mismo no puedes operar con esta moneda!</translation>
    </message>
    <message>
        <source>You must agree to the terms and understand that Kettara is in no way liable.</source>
        <translation>Debes aceptar los términos y entender que Kettara no es responsable en modo alguno.</translation>
    </message>
    <message>
        <source>Please select an exchange rate.</source>
        <translation>Selecciona un tipo de cambio.</translation>
    </message>
</context>
<context>
    <name>PopupExportSettings</name>
    <message>
        <source>Export settings</source>
        <translation>Exportar ajustes</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>PopupExportWalletsMobile</name>
    <message>
        <source>Export all wallets</source>
        <translation>Exportar todas las carteras</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PopupFixByron</name>
    <message>
        <source>Fix byron balance</source>
        <translation>Corregir saldo Byron</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to Shelley address of your wallet.</source>
        <translation>Hay %1 ADA en entradas de tipo Byron; ese importe no cuenta para las recompensas de delegación. Puedes corregirlo enviando todos los fondos a la dirección Shelley de tu cartera.</translation>
    </message>
    <message>
        <source>Do you want to fix this? </source>
        <translation>¿Quieres corregirlo? </translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PopupFooter</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PopupImportChoice</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Raw import</source>
        <translation>Importación directa</translation>
    </message>
    <message>
        <source>Transfer import</source>
        <translation>Importación por transferencia</translation>
    </message>
    <message>
        <source>An unsecured wallet will leave you exposed to hackers, but is useful if you still need to do a few final transactions with an unsecure wallet without using other software.</source>
        <translation>Una cartera no segura te deja expuesto a los hackers, pero resulta útil si aún necesitas hacer unas últimas transacciones con una cartera no segura sin usar otro software.</translation>
    </message>
    <message>
        <source>The best choice for most users. Transfer your funds from an existing wallet to a newly generated wallet private key that has never left your Kettara. </source>
        <translation>La mejor opción para la mayoría de los usuarios. Transfiere tus fondos de una cartera existente a una clave privada de cartera recién generada que nunca ha salido de tu Kettara. </translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTAR</translation>
    </message>
    <message>
        <source>TRANSFER</source>
        <translation>TRANSFERIR</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PopupNFT</name>
    <message>
        <source>NFT %1 details</source>
        <translation>Detalles del NFT %1</translation>
    </message>
    <message>
        <source>collection</source>
        <translation>colección</translation>
    </message>
    <message>
        <source>token</source>
        <translation>token</translation>
    </message>
    <message>
        <source>Network: %1</source>
        <translation>Red: %1</translation>
    </message>
    <message>
        <source>Wallet: </source>
        <translation>Cartera: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Nombre de la cartera: </translation>
    </message>
    <message>
        <source>Collection name: </source>
        <translation>Nombre de la colección: </translation>
    </message>
    <message>
        <source>Collection ID: </source>
        <translation>ID de la colección: </translation>
    </message>
    <message>
        <source>No details available.</source>
        <translation>No hay detalles disponibles.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>No disponible en modo de solo lectura</translation>
    </message>
    <message>
        <source>No funds available for this transaction or wallet not loaded yet.</source>
        <translation>No hay fondos disponibles para esta transacción o la cartera aún no se ha cargado.</translation>
    </message>
    <message>
        <source>Details provided by</source>
        <translation>Detalles proporcionados por</translation>
    </message>
</context>
<context>
    <name>PopupNewGlobalPin</name>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>¡Las contraseñas no coinciden!</translation>
    </message>
    <message>
        <source>Changing global PIN</source>
        <translation>Cambiando el PIN global</translation>
    </message>
    <message>
        <source>Setting global PIN/Password</source>
        <translation>Configurando PIN/contraseña global</translation>
    </message>
    <message>
        <source>Please enter the old and new global Pins on your Kettara.</source>
        <translation>Introduce el PIN global antiguo y el nuevo en tu Kettara.</translation>
    </message>
    <message>
        <source>Please enter the global PIN on your Kettara.</source>
        <translation>Introduce el PIN global en tu Kettara.</translation>
    </message>
    <message>
        <source>Old global password:</source>
        <translation>Contraseña global antigua:</translation>
    </message>
    <message>
        <source>New global password:</source>
        <translation>Nueva contraseña global:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Global password:</source>
        <translation>Contraseña global:</translation>
    </message>
    <message>
        <source>Confirm new global password:</source>
        <translation>Confirma la nueva contraseña global:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirma la contraseña:</translation>
    </message>
    <message>
        <source>Confirm global password:</source>
        <translation>Confirma la contraseña global:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Global PIN and password changed successfully.</source>
        <translation>PIN y contraseña globales cambiados correctamente.</translation>
    </message>
</context>
<context>
    <name>PopupNewPassword</name>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>¡Las contraseñas no coinciden!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Se requiere una acción en el dispositivo</translation>
    </message>
    <message>
        <source>Please enter the old and new Wallet PINs on your Kettara.</source>
        <translation>Introduce el PIN antiguo y el nuevo de la cartera en tu Kettara.</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>La contraseña y el PIN de la cartera son opcionales, ¡pero muy recomendables para mayor seguridad!</translation>
    </message>
    <message>
        <source>Old wallet password:</source>
        <translation>Contraseña antigua de la cartera:</translation>
    </message>
    <message>
        <source>New wallet password:</source>
        <translation>Nueva contraseña de la cartera:</translation>
    </message>
    <message>
        <source>Confirm new wallet password:</source>
        <translation>Confirma la nueva contraseña de la cartera:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Wallet password changed successfully for:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Contraseña de la cartera cambiada correctamente para:&lt;br&gt;&lt;br&gt;%1</translation>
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
        <translation>¡Esta función no está disponible en modo de solo lectura!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Kettara is deprecating EOS support, and will remove it in next release. Please migrate your private keys to another wallet. &lt;br&gt;&lt;br&gt;More details available </source>
        <translation>Kettara va a dejar de ser compatible con EOS y lo eliminará en la próxima versión. Migra tus claves privadas a otra cartera. &lt;br&gt;&lt;br&gt;Más detalles disponibles </translation>
    </message>
    <message>
        <source>here</source>
        <translation>aquí</translation>
    </message>
    <message>
        <source>Select currency first.</source>
        <translation>Selecciona primero una moneda.</translation>
    </message>
    <message>
        <source>Please enter a valid private key</source>
        <translation>Introduce una clave privada válida</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>¡Primero debes activar el modo avanzado en &quot;Ajustes/Ajustes de la aplicación/Preferencias&quot;!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match!</source>
        <translation>¡Las contraseñas no coinciden!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Se requiere una acción en el dispositivo</translation>
    </message>
    <message>
        <source>Enter a Wallet PIN on the device that will be used for this new wallet.</source>
        <translation>Introduce en el dispositivo el PIN que usará esta nueva cartera.</translation>
    </message>
    <message>
        <source>Wallet created!</source>
        <translation>¡Cartera creada!</translation>
    </message>
    <message>
        <source>Keep your wallet password and PIN secure and memorable! Losing them means losing access to your assets permanently!</source>
        <translation>¡Guarda la contraseña y el PIN de tu cartera en un lugar seguro y no los olvides! ¡Perderlos supone perder el acceso a tus activos para siempre!</translation>
    </message>
    <message>
        <source>We advise you to verify your wallet password/PIN before proceeding.</source>
        <translation>Te aconsejamos verificar la contraseña/PIN de tu cartera antes de continuar.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Verificar cartera</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Contraseña de la cartera</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Introduce la contraseña para verificar que la contraseña y el PIN de la cartera son correctos.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: </source>
        <translation>Dirección de la cartera: </translation>
    </message>
    <message>
        <source>Wallet name: </source>
        <translation>Nombre de la cartera: </translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Introduce el PIN de la cartera en tu Kettara para verificar la contraseña y el PIN de la cartera.</translation>
    </message>
    <message>
        <source>Import %1 private key</source>
        <translation>Importar clave privada de %1</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Crear nueva cartera</translation>
    </message>
    <message>
        <source>Create new %1 wallet</source>
        <translation>Crear nueva cartera de %1</translation>
    </message>
    <message>
        <source>Wallet password and PIN are optional but strongly recommended for added security!</source>
        <translation>La contraseña y el PIN de la cartera son opcionales, ¡pero muy recomendables para mayor seguridad!</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Clave privada:</translation>
    </message>
    <message>
        <source>Wallet description:</source>
        <translation>Descripción de la cartera:</translation>
    </message>
    <message>
        <source>eg. &apos;My favourite wallet&apos;</source>
        <translation>p. ej. &apos;Mi cartera favorita&apos;</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Contraseña de la cartera:</translation>
    </message>
    <message>
        <source>Repeat wallet password:</source>
        <translation>Repite la contraseña de la cartera:</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Import wallet</source>
        <translation>Importar cartera</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet password are correct.</source>
        <translation>El PIN y la contraseña de la cartera son correctos.</translation>
    </message>
</context>
<context>
    <name>PopupPasswordGeneric</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>PopupPlaceholder</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PopupReceive</name>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS!</source>
        <translation>ESTA ES LA CARTERA BOUNTY DE KETTARA. ¡NO ENVÍES FONDOS A ESTA DIRECCIÓN!</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: %1</source>
        <translation>ESTA ES LA CARTERA BOUNTY DE KETTARA. NO ENVÍES FONDOS A ESTA DIRECCIÓN: %1</translation>
    </message>
    <message>
        <source>Select Shelley type address if you plan to stake %1!</source>
        <translation>¡Selecciona una dirección de tipo Shelley si piensas hacer staking de %1!</translation>
    </message>
    <message>
        <source>Please make sure you receive funds on the &lt;br&gt;%1 network!</source>
        <translation>¡Asegúrate de recibir los fondos en la &lt;br&gt;red %1!</translation>
    </message>
    <message>
        <source>Only %1 NFTs are natively supported!</source>
        <translation>¡Solo se admiten de forma nativa los NFT de %1!</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>Estás intentando copiar la dirección de la cartera bounty de Kettara. ¡NO debes enviar fondos a esta dirección!</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>¡COPIADO!</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Contraseña de la cartera</translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.</source>
        <translation>Introduce la contraseña para verificar que la contraseña y el PIN de la cartera son correctos.</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Verificar cartera</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Se requiere una acción en el dispositivo</translation>
    </message>
    <message>
        <source>Please enter the wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Introduce el PIN de la cartera en tu Kettara para verificar la contraseña y el PIN de la cartera.</translation>
    </message>
    <message>
        <source>Please make sure you send funds to %1 network!</source>
        <translation>¡Asegúrate de enviar los fondos a la red %1!</translation>
    </message>
    <message>
        <source>Please send me</source>
        <translation>Envíame</translation>
    </message>
    <message>
        <source>To my address</source>
        <translation>A mi dirección</translation>
    </message>
    <message>
        <source>The picture could not be made</source>
        <translation>No se ha podido crear la imagen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Couldn&apos;t write to file: </source>
        <translation>No se ha podido escribir en el archivo: </translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Wallet name: %1</source>
        <translation>Nombre de la cartera: %1</translation>
    </message>
    <message>
        <source>Wallet address:</source>
        <translation>Dirección de la cartera:</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>ESTA ES LA CARTERA BOUNTY DE KETTARA. NO ENVÍES FONDOS A ESTA DIRECCIÓN: </translation>
    </message>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIAR DIRECCIÓN</translation>
    </message>
    <message>
        <source>Confirm addresses on your Kettara</source>
        <translation>Confirma las direcciones en tu Kettara</translation>
    </message>
    <message>
        <source>Click here to verify addresses on your Kettara</source>
        <translation>Haz clic aquí para verificar las direcciones en tu Kettara</translation>
    </message>
    <message>
        <source>Address type:</source>
        <translation>Tipo de dirección:</translation>
    </message>
    <message>
        <source>As a good practice, we recommend you to verify wallet before receiving funds.</source>
        <translation>Como buena práctica, te recomendamos verificar la cartera antes de recibir fondos.</translation>
    </message>
    <message>
        <source>Not available in View only mode</source>
        <translation>No disponible en modo de solo lectura</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Please choose a destination</source>
        <translation>Elige un destino</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>Archivos de imagen (*.png)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 on %2 network</source>
        <translation>%1 en la red %2</translation>
    </message>
    <message>
        <source>To this address:</source>
        <translation>A esta dirección:</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>El PIN y la contraseña de la cartera son correctos.</translation>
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
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>¿Seguro que quieres restaurar tu dispositivo?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</source>
        <translation>¡ESTO BORRARÁ TODOS LOS DATOS DE TU KETTARA!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Se requiere una acción en el dispositivo</translation>
    </message>
    <message>
        <source>Confirm restoration on your Kettara.</source>
        <translation>Confirma la restauración en tu Kettara.</translation>
    </message>
    <message>
        <source>Restore your KETTARA</source>
        <translation>Restaura tu KETTARA</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Conecta una cámara web a tu ordenador. Ten en cuenta que puede que tengas que reiniciar la aplicación Kettara al conectar una cámara web.</translation>
    </message>
    <message>
        <source>MISSING PARTS:</source>
        <translation>PARTES QUE FALTAN:</translation>
    </message>
    <message>
        <source>SUCCESSFULLY IMPORTED %1/%2</source>
        <translation>IMPORTADO CORRECTAMENTE %1/%2</translation>
    </message>
    <message>
        <source>Scan or import at least one image to view missing parts.</source>
        <translation>Escanea o importa al menos una imagen para ver las partes que faltan.</translation>
    </message>
    <message>
        <source>You have scanned all backup parts. You can now click restore!</source>
        <translation>Has escaneado todas las partes de la copia de seguridad. ¡Ya puedes hacer clic en restaurar!</translation>
    </message>
    <message>
        <source>You will need to scan all the parts. This one is still missing.</source>
        <translation>Tendrás que escanear todas las partes. Esta todavía falta.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>RESTAURACIÓN COMPLETADA</translation>
    </message>
    <message>
        <source>Your Kettara was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Tu Kettara se ha restaurado correctamente desde la copia de seguridad.&lt;br&gt;&lt;br&gt;Asegúrate de &lt;b&gt;usar las contraseñas y los PIN tal como eran en el momento de la copia de seguridad&lt;/b&gt; usada para esta restauración.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Importar imagen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please choose a file containing QR Codes</source>
        <translation>Elige un archivo que contenga códigos QR</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png *.gif *.bmp *.jpeg)</source>
        <translation>Archivos de imagen (*.jpg *.png *.gif *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>PopupRestoreSD</name>
    <message>
        <source>(Unnamed Backup)</source>
        <translation>(Copia sin nombre)</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>Are you sure you want to restore your device?</source>
        <translation>¿Seguro que quieres restaurar tu dispositivo?</translation>
    </message>
    <message>
        <source>THIS WILL DELETE ALL DATA ON YOUR KETTARA!</source>
        <translation>¡ESTO BORRARÁ TODOS LOS DATOS DE TU KETTARA!</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Se requiere una acción en el dispositivo</translation>
    </message>
    <message>
        <source>Confirm restoration on your Kettara.</source>
        <translation>Confirma la restauración en tu Kettara.</translation>
    </message>
    <message>
        <source>Missing SD Card</source>
        <translation>Falta la tarjeta SD</translation>
    </message>
    <message>
        <source>An SD card was not detected.</source>
        <translation>No se ha detectado ninguna tarjeta SD.</translation>
    </message>
    <message>
        <source>Reading MicroSD failed!</source>
        <translation>¡Error al leer la MicroSD!</translation>
    </message>
    <message>
        <source>Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it&apos;s inserted incorrectly.</source>
        <translation>No se pudo leer la tarjeta MicroSD; puede que esté dañada o que no esté bien insertada.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>SUCCESSFUL RESTORE</source>
        <translation>RESTAURACIÓN COMPLETADA</translation>
    </message>
    <message>
        <source>Your Kettara was successfully restored from the backup.&lt;br&gt;&lt;br&gt;Please make sure to &lt;b&gt;use passwords and pins as they were at the point of the backup&lt;/b&gt; used for this restore.</source>
        <translation>Tu Kettara se ha restaurado correctamente desde la copia de seguridad.&lt;br&gt;&lt;br&gt;Asegúrate de &lt;b&gt;usar las contraseñas y los PIN tal como eran en el momento de la copia de seguridad&lt;/b&gt; usada para esta restauración.</translation>
    </message>
    <message>
        <source>Restore your Kettara</source>
        <translation>Restaura tu Kettara</translation>
    </message>
    <message>
        <source>No backups found on MicroSD.</source>
        <translation>No se han encontrado copias de seguridad en la MicroSD.</translation>
    </message>
    <message>
        <source>Loading backups...</source>
        <translation>Cargando copias de seguridad...</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select backup first!</source>
        <translation>¡Selecciona primero una copia de seguridad!</translation>
    </message>
</context>
<context>
    <name>PopupSaveQR</name>
    <message>
        <source>Backup name</source>
        <translation>Nombre de la copia de seguridad</translation>
    </message>
    <message>
        <source>Please pick a name for your backup</source>
        <translation>Elige un nombre para tu copia de seguridad</translation>
    </message>
    <message>
        <source>Backup your Kettara</source>
        <translation>Haz una copia de seguridad de tu Kettara</translation>
    </message>
    <message>
        <source>Where do you want to store generated QR codes?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Warning: any existing files will be overwritten!</source>
        <translation>¿Dónde quieres guardar los códigos QR generados?&lt;br&gt;&lt;br&gt;&lt;font color=&quot;%1&quot;&gt;Advertencia: ¡se sobrescribirán los archivos existentes!</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Image(s)</source>
        <translation>Imagen(es)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PopupSend3</name>
    <message>
        <source>Gas price</source>
        <translation>Precio del gas</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Propina de la transacción</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Comisión de la transacción</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>¡Esta función no está disponible en modo de solo lectura!</translation>
    </message>
    <message>
        <source>You must update the device firmware to use this function!</source>
        <translation>¡Debes actualizar el firmware del dispositivo para usar esta función!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Failed to obtain unspent transactions from the server, are you connected to the internet?</source>
        <translation>No se pudieron obtener del servidor las salidas no gastadas; ¿estás conectado a internet?</translation>
    </message>
    <message>
        <source>Address contains whitespaces!</source>
        <translation>¡La dirección contiene espacios!</translation>
    </message>
    <message>
        <source>Click here to remove whitespaces!</source>
        <translation>¡Haz clic aquí para quitar los espacios!</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>Enviar %1</translation>
    </message>
    <message>
        <source>FIXED</source>
        <translation>FIJO</translation>
    </message>
    <message>
        <source>FLOATING</source>
        <translation>FLOTANTE</translation>
    </message>
    <message>
        <source>Token ID: %1 (%2)</source>
        <translation>ID del token: %1 (%2)</translation>
    </message>
    <message>
        <source>Token ID: %1</source>
        <translation>ID del token: %1</translation>
    </message>
    <message>
        <source>To pool name: 
%1</source>
        <translation>Al pool con nombre: 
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
        <translation>Desde (%1)</translation>
    </message>
    <message>
        <source>Please use valid %1 address here!</source>
        <translation>¡Usa aquí una dirección de %1 válida!</translation>
    </message>
    <message>
        <source>eg. %1</source>
        <translation>p. ej. %1</translation>
    </message>
    <message>
        <source>Target wallet</source>
        <translation>Cartera de destino</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Añadir cartera</translation>
    </message>
    <message>
        <source>Return address</source>
        <translation>Dirección de devolución</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Minimum amount: %1 %2</source>
        <translation>Importe mínimo: %1 %2</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>Etiqueta de destino</translation>
    </message>
    <message>
        <source>The destination address does not support this feature.</source>
        <translation>La dirección de destino no admite esta función.</translation>
    </message>
    <message>
        <source>eg. &apos;My Transaction #512&apos;</source>
        <translation>p. ej. &apos;Mi transacción #512&apos;</translation>
    </message>
    <message>
        <source>eg. 3170</source>
        <translation>p. ej. 3170</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Límite de gas</translation>
    </message>
    <message>
        <source>WARNING: Network fee fetch failed, you will have to manually specify a transaction fee.</source>
        <translation>ADVERTENCIA: no se pudo obtener la comisión de la red; tendrás que indicar manualmente una comisión de transacción.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Devolución</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Loading live rate...</source>
        <translation>Cargando tipo en tiempo real...</translation>
    </message>
    <message>
        <source>This amount is too high for this exchange pair.</source>
        <translation>Este importe es demasiado alto para este par de intercambio.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An error occured while fetching exchange rates, please try again later. If this happens again please submit a bug report mentioning the following error: %1</source>
        <translation>Se produjo un error al obtener los tipos de cambio; vuelve a intentarlo más tarde. Si vuelve a ocurrir, envía un informe de error que mencione el siguiente error: %1</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>You must enable Advanced mode in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>¡Primero debes activar el modo avanzado en &quot;Ajustes/Ajustes de la aplicación/Preferencias&quot;!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Activa el modo avanzado para usar esta función.</translation>
    </message>
    <message>
        <source>Change amount</source>
        <translation>Cambiar importe</translation>
    </message>
    <message>
        <source>Use rewards</source>
        <translation>Usar recompensas</translation>
    </message>
    <message>
        <source>Include staking rewards in transaction.</source>
        <translation>Incluir las recompensas de staking en la transacción.</translation>
    </message>
    <message>
        <source>You have no staking rewards at the moment.</source>
        <translation>Ahora mismo no tienes recompensas de staking.</translation>
    </message>
    <message>
        <source>You must engage in on-chain governance.</source>
        <translation>Debes participar en la gobernanza en cadena.</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Set TTL to</source>
        <translation>Fijar TTL en</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Use different return address</source>
        <translation>Usar otra dirección de devolución</translation>
    </message>
    <message>
        <source>Checking transaction...</source>
        <translation>Comprobando la transacción...</translation>
    </message>
    <message>
        <source>Fetching the network&apos;s gas prices…</source>
        <translation>Obteniendo los precios del gas de la red…</translation>
    </message>
    <message>
        <source>Fetching the network&apos;s fees…</source>
        <translation>Obteniendo las comisiones de la red…</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices have come. Your price stays the fee unless you &lt;a href=&quot;levels&quot;&gt;choose one of them&lt;/a&gt;.</source>
        <translation>Ya se han obtenido los precios del gas de la red. Tu precio sigue siendo la comisión a menos que &lt;a href=&quot;levels&quot;&gt;elijas uno de ellos&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The network&apos;s fees have come. Your fee stays unless you &lt;a href=&quot;levels&quot;&gt;choose one of them&lt;/a&gt;.</source>
        <translation>Ya se han obtenido las comisiones de la red. Tu comisión se mantiene a menos que &lt;a href=&quot;levels&quot;&gt;elijas una de ellas&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices have changed: %1 instead of %2.</source>
        <translation>Los precios del gas de la red han cambiado: %1 en lugar de %2.</translation>
    </message>
    <message>
        <source>The network&apos;s fees have changed: %1 instead of %2.</source>
        <translation>Las comisiones de la red han cambiado: %1 en lugar de %2.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices all lie below what a replacement must pay: the speed-up pays the least it can, %1.</source>
        <translation>Los precios del gas de la red están todos por debajo de lo que debe pagar un reemplazo: la aceleración paga lo mínimo que puede, %1.</translation>
    </message>
    <message>
        <source>The network&apos;s fees all lie below what a replacement must pay: the speed-up pays the least it can, %1.</source>
        <translation>Las comisiones de la red están todas por debajo de lo que debe pagar un reemplazo: la aceleración paga lo mínimo que puede, %1.</translation>
    </message>
</context>
<context>
    <name>PopupSendFileToSupport</name>
    <message>
        <source>Nothing has been logged in this run yet.</source>
        <translation>Todavía no se ha registrado nada en esta ejecución.</translation>
    </message>
    <message>
        <source>The file %1 (%2 KB) is sent with your ticket number and description.</source>
        <translation>El archivo %1 (%2 KB) se envía con tu número de ticket y la descripción.</translation>
    </message>
    <message>
        <source>If you don&apos;t have a ticket number, contact support first.</source>
        <translation>Si no tienes número de ticket, contacta primero con el soporte.</translation>
    </message>
    <message>
        <source>Corrupted log file.</source>
        <translation>Archivo de registro dañado.</translation>
    </message>
    <message>
        <source>Error submitting log file.</source>
        <translation>Error al enviar el archivo de registro.</translation>
    </message>
    <message>
        <source>Error submitting log. File is too long. Please use external file hosting provider.</source>
        <translation>Error al enviar el registro. El archivo es demasiado grande. Usa un servicio externo de alojamiento de archivos.</translation>
    </message>
    <message>
        <source>Unknown error. Please try again later.</source>
        <translation>Error desconocido. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Click here to open your ticket</source>
        <translation>Haz clic aquí para abrir tu ticket</translation>
    </message>
    <message>
        <source>Ticket number not found.</source>
        <translation>No se ha encontrado el número de ticket.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Your log was submitted successfully.&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Tu registro se ha enviado correctamente.&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Submit log file</source>
        <translation>Enviar archivo de registro</translation>
    </message>
    <message>
        <source>This form will submit your debug logs to the Kettara support. Only do this if requested by the support team!</source>
        <translation>Este formulario enviará tus registros de depuración al soporte de Kettara. ¡Hazlo solo si te lo pide el equipo de soporte!</translation>
    </message>
    <message>
        <source>Ticket number:</source>
        <translation>Número de ticket:</translation>
    </message>
    <message>
        <source>Enter your ticket number here</source>
        <translation>Introduce aquí tu número de ticket</translation>
    </message>
    <message>
        <source>Description (optional):</source>
        <translation>Descripción (opcional):</translation>
    </message>
    <message>
        <source>Enter problem description here</source>
        <translation>Describe aquí el problema</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PopupSendPasswordPrompt</name>
    <message>
        <source>Send NFT</source>
        <translation>Enviar NFT</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprobar</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegar</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Dar de baja</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Firmar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?</source>
        <translation>¿SEGURO QUE QUIERES CONTINUAR?</translation>
    </message>
    <message>
        <source>You are signing binary data! Click here to copy data to the clipboard.</source>
        <translation>¡Estás firmando datos binarios! Haz clic aquí para copiar los datos al portapapeles.</translation>
    </message>
    <message>
        <source>Click here to copy data to the clipboard!</source>
        <translation>¡Haz clic aquí para copiar los datos al portapapeles!</translation>
    </message>
    <message>
        <source>&lt;b&gt;You are signing the following data:</source>
        <translation>&lt;b&gt;Estás firmando los siguientes datos:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enter the wallet password for&lt;/b&gt;:&lt;br&gt;%1</source>
        <translation>&lt;b&gt;Introduce la contraseña de la cartera para&lt;/b&gt;:&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>PopupSendTransactionDetails</name>
    <message>
        <source>Device action required</source>
        <translation>Se requiere una acción en el dispositivo</translation>
    </message>
    <message>
        <source>Please confirm or reject the transaction on your Kettara.&lt;br&gt; Here is the transaction data for reference:</source>
        <translation>Confirma o rechaza la transacción en tu Kettara.&lt;br&gt; Estos son los datos de la transacción como referencia:</translation>
    </message>
    <message>
        <source>Verified exchange transaction by</source>
        <translation>Transacción de intercambio verificada por</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Dirección del contrato</translation>
    </message>
    <message>
        <source>Token address</source>
        <translation>Dirección del token</translation>
    </message>
    <message>
        <source>Chain ID</source>
        <translation>ID de cadena</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source> %2 (%1)</source>
        <translation> %2 (%1)</translation>
    </message>
    <message>
        <source>From amount</source>
        <translation>Importe de origen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Generate token account for</source>
        <translation>Generar cuenta de token para</translation>
    </message>
    <message>
        <source>Delegate to dRep</source>
        <translation>Delegar en el dRep</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Gobernanza</translation>
    </message>
    <message>
        <source>Always abstain from voting</source>
        <translation>Abstenerse siempre de votar</translation>
    </message>
    <message>
        <source>Always no confidence vote</source>
        <translation>Votar siempre no confianza</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Transfer to</source>
        <translation>Transferir a</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprobar</translation>
    </message>
    <message>
        <source>Approve transfer to</source>
        <translation>Aprobar transferencia a</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Register address</source>
        <translation>Registrar dirección</translation>
    </message>
    <message>
        <source>Unregister address</source>
        <translation>Dar de baja la dirección</translation>
    </message>
    <message>
        <source>Delegate to pool</source>
        <translation>Delegar en el pool</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Retirar recompensas</translation>
    </message>
    <message>
        <source>To amount</source>
        <translation>Importe de destino</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source> Approx.</source>
        <translation> Aprox.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Destination tag</source>
        <translation>Etiqueta de destino</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID del token</translation>
    </message>
    <message>
        <source>Included in the transaction:</source>
        <translation>Incluido en la transacción:</translation>
    </message>
    <message>
        <source>Relay fee</source>
        <translation>Comisión de retransmisión</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party!</source>
        <translation>¡Contiene datos desconocidos proporcionados por terceros!</translation>
    </message>
    <message>
        <source>Gas limit</source>
        <translation>Límite de gas</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Precio del gas</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Propina</translation>
    </message>
    <message>
        <source>Account creation fee</source>
        <translation>Comisión de creación de cuenta</translation>
    </message>
    <message>
        <source>KYC status</source>
        <translation>Estado KYC</translation>
    </message>
    <message>
        <source>You might be required to submit additional information to %1.</source>
        <translation>Puede que se te pida enviar información adicional a %1.</translation>
    </message>
    <message>
        <source>Max fee</source>
        <translation>Comisión máx.</translation>
    </message>
    <message>
        <source>Offer valid until</source>
        <translation>Oferta válida hasta</translation>
    </message>
    <message>
        <source>I have read and understood the %1 </source>
        <translation>He leído y entendido los %1 </translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>Términos y condiciones</translation>
    </message>
    <message>
        <source> &lt;br&gt;and I understand that Kettara is in no way liable.</source>
        <translation> &lt;br&gt;y entiendo que Kettara no es responsable en modo alguno.</translation>
    </message>
    <message>
        <source>Unknown exchange</source>
        <translation>Exchange desconocido</translation>
    </message>
</context>
<context>
    <name>PopupShowLicenses</name>
    <message>
        <source>I DECLINE</source>
        <translation>RECHAZO</translation>
    </message>
    <message>
        <source>I ACCEPT</source>
        <translation>ACEPTO</translation>
    </message>
</context>
<context>
    <name>PopupSignMessage</name>
    <message>
        <source>Sign message</source>
        <translation>Firmar mensaje</translation>
    </message>
    <message>
        <source>Select %1 type:</source>
        <translation>Selecciona el tipo de %1:</translation>
    </message>
    <message>
        <source>address</source>
        <translation>dirección</translation>
    </message>
    <message>
        <source>signature</source>
        <translation>firma</translation>
    </message>
    <message>
        <source>Enter message to be signed:</source>
        <translation>Introduce el mensaje que se va a firmar:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Hex data</source>
        <translation>Datos hex</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Firmar</translation>
    </message>
    <message>
        <source>This is not valid hex data!</source>
        <translation>¡No son datos hex válidos!</translation>
    </message>
</context>
<context>
    <name>PopupSignMessageResult</name>
    <message>
        <source>Message signature</source>
        <translation>Firma del mensaje</translation>
    </message>
    <message>
        <source>Copy public key</source>
        <translation>Copiar clave pública</translation>
    </message>
    <message>
        <source>Public key:</source>
        <translation>Clave pública:</translation>
    </message>
    <message>
        <source>Copy signature</source>
        <translation>Copiar firma</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PopupSliderNew</name>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Comisión fija</translation>
    </message>
</context>
<context>
    <name>PopupStakePoolDetails</name>
    <message>
        <source>RETIRED</source>
        <translation>RETIRADO</translation>
    </message>
    <message>
        <source>RETIRING</source>
        <translation>RETIRÁNDOSE</translation>
    </message>
    <message>
        <source>This wallet is already delegated to this pool!</source>
        <translation>¡Esta cartera ya está delegada en este pool!</translation>
    </message>
    <message>
        <source>This wallet is currently busy delegating! Please try again later!</source>
        <translation>¡Esta cartera está ocupada delegando ahora mismo! ¡Vuelve a intentarlo más tarde!</translation>
    </message>
    <message>
        <source>This wallet is already delegated to selected pool!</source>
        <translation>¡Esta cartera ya está delegada en el pool seleccionado!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Stake pool details</source>
        <translation>Detalles del pool de staking</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Show stake pool ID</source>
        <translation>Mostrar ID del pool de staking</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Show stake pool hash</source>
        <translation>Mostrar hash del pool de staking</translation>
    </message>
    <message>
        <source>Ticker</source>
        <translation>Ticker</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>¡Copiado!</translation>
    </message>
    <message>
        <source>Click here to copy value to clipboard</source>
        <translation>Haz clic aquí para copiar el valor al portapapeles</translation>
    </message>
    <message>
        <source>Fixed Cost</source>
        <translation>Coste fijo</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Active Stake</source>
        <translation>Stake activo</translation>
    </message>
    <message>
        <source>The stake that is currently used by the pool. The state was snapshotted in the previous epoch.</source>
        <translation>El stake que usa actualmente el pool. El estado se capturó en la época anterior.</translation>
    </message>
    <message>
        <source>Pledge</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Retiring date</source>
        <translation>Fecha de retiro</translation>
    </message>
    <message>
        <source>Retirement was announced on %1
Retirement will be effective on %2</source>
        <translation>El retiro se anunció el %1
El retiro será efectivo el %2</translation>
    </message>
    <message>
        <source>Delegated wallet</source>
        <translation>Cartera delegada</translation>
    </message>
    <message>
        <source>Wallet ID</source>
        <translation>ID de la cartera</translation>
    </message>
    <message>
        <source>Stake rewards</source>
        <translation>Recompensas de staking</translation>
    </message>
    <message>
        <source>Next delegated</source>
        <translation>Próxima delegación</translation>
    </message>
    <message>
        <source>Next delegated pool ID</source>
        <translation>ID del próximo pool delegado</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PopupStandardButtonWithCancel</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PopupTransactionDetails</name>
    <message>
        <source>Sent to</source>
        <translation>Enviado a</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Recibido de</translation>
    </message>
    <message>
        <source>Sent NFT to</source>
        <translation>NFT enviado a</translation>
    </message>
    <message>
        <source>Received NFT from</source>
        <translation>NFT recibido de</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CREAR CUENTA</translation>
    </message>
    <message>
        <source>EXCHANGED TO</source>
        <translation>INTERCAMBIADO A</translation>
    </message>
    <message>
        <source>EXCHANGED FROM</source>
        <translation>INTERCAMBIADO DESDE</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRAR</translation>
    </message>
    <message>
        <source>UNREGISTER</source>
        <translation>DAR DE BAJA</translation>
    </message>
    <message>
        <source>DELEGATE</source>
        <translation>DELEGAR</translation>
    </message>
    <message>
        <source>DELEGATE DREP</source>
        <translation>DELEGAR EN DREP</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>APROBADO PARA TRANSFERENCIA</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRANSFERENCIA SALIENTE</translation>
    </message>
    <message>
        <source>Binance TokenHub</source>
        <translation>Binance TokenHub</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?</source>
        <translation>¡Esta acción marcará esta transacción como spam y la ocultará de la lista de transacciones! ¿Seguro?</translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Acelerar transacción de %1</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Acelerar</translation>
    </message>
    <message>
        <source>Transaction details</source>
        <translation>Detalles de la transacción</translation>
    </message>
    <message>
        <source>Confirmations: </source>
        <translation>Confirmaciones: </translation>
    </message>
    <message>
        <source>SPEED UP</source>
        <translation>ACELERAR</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Acelera la transacción pagando comisiones más altas</translation>
    </message>
    <message>
        <source>Exchange ID</source>
        <translation>ID del intercambio</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID de la transacción</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>¡Copiado!</translation>
    </message>
    <message>
        <source>Click here to copy the Exchange ID</source>
        <translation>Haz clic aquí para copiar el ID del intercambio</translation>
    </message>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Haz clic aquí para copiar el ID de la transacción</translation>
    </message>
    <message>
        <source>From amount (%1)</source>
        <translation>Importe de origen (%1)</translation>
    </message>
    <message>
        <source>Token ID</source>
        <translation>ID del token</translation>
    </message>
    <message>
        <source>Tokren Address</source>
        <translation>Dirección del token</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Importe (%1)</translation>
    </message>
    <message>
        <source>%1 BYTES</source>
        <translation>%1 BYTES</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>To%1 amount%2</source>
        <translation>Importe%1 de destino%2</translation>
    </message>
    <message>
        <source> approx.</source>
        <translation> aprox.</translation>
    </message>
    <message>
        <source>Click to add missing token definition</source>
        <translation>Haz clic para añadir la definición del token que falta</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Dirección del contrato</translation>
    </message>
    <message>
        <source>Transaction fee (%1)</source>
        <translation>Comisión de la transacción (%1)</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Contains unknown data!</source>
        <translation>¡Contiene datos desconocidos!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Mark as not spam</source>
        <translation>Marcar como no spam</translation>
    </message>
    <message>
        <source>Mark as spam</source>
        <translation>Marcar como spam</translation>
    </message>
    <message>
        <source>SPAM</source>
        <translation>SPAM</translation>
    </message>
    <message>
        <source>REPLACED</source>
        <translation>REEMPLAZADA</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NO PAGADA</translation>
    </message>
    <message>
        <source>Another transaction of its speed-up went into a block in its place: open it again from the list.</source>
        <translation>Otra transacción de su aceleración entró en un bloque en su lugar: ábrala de nuevo desde la lista.</translation>
    </message>
</context>
<context>
    <name>PopupUpdateAvailable</name>
    <message>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PopupUpdateStatus</name>
    <message>
        <source>Update in progress</source>
        <translation>Actualización en curso</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Descargando la actualización...</translation>
    </message>
    <message>
        <source>Preparing update...</source>
        <translation>Preparando la actualización...</translation>
    </message>
    <message>
        <source>The application is ready to update. Click Confirm to close the application.</source>
        <translation>La aplicación está lista para actualizarse. Haz clic en Confirmar para cerrar la aplicación.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnect2</name>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>DEVICE ACTION REQUIRED</source>
        <translation>SE REQUIERE UNA ACCIÓN EN EL DISPOSITIVO</translation>
    </message>
    <message>
        <source>Please enter your PIN to sign the data.</source>
        <translation>Introduce tu PIN para firmar los datos.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>This function is not available in View only mode!</source>
        <translation>¡Esta función no está disponible en modo de solo lectura!</translation>
    </message>
    <message>
        <source>You must select at least one wallet for each required currency!</source>
        <translation>¡Debes seleccionar al menos una cartera para cada moneda requerida!</translation>
    </message>
    <message>
        <source>You must select at least one wallet for %1!</source>
        <translation>¡Debes seleccionar al menos una cartera para %1!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Transaction successfully signed!</source>
        <translation>¡Transacción firmada correctamente!</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Approving</source>
        <translation>Aprobando</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Please approve access to your wallets in Kettara!</source>
        <translation>¡Aprueba el acceso a tus carteras en Kettara!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>Verified - Domain matched</source>
        <translation>Verificado: el dominio coincide</translation>
    </message>
    <message>
        <source>Unverified</source>
        <translation>No verificado</translation>
    </message>
    <message>
        <source>WARNING - Domain mismatch!!!</source>
        <translation>ADVERTENCIA: ¡el dominio no coincide!</translation>
    </message>
    <message>
        <source>WARNING - Known malicious!!!</source>
        <translation>ADVERTENCIA: ¡malicioso conocido!</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>WalletConnect approval request received.</source>
        <translation>Se ha recibido una solicitud de aprobación de WalletConnect.</translation>
    </message>
    <message>
        <source>WalletConnect transaction request received.</source>
        <translation>Se ha recibido una solicitud de transacción de WalletConnect.</translation>
    </message>
    <message>
        <source>Please continue in the application.</source>
        <translation>Continúa en la aplicación.</translation>
    </message>
    <message>
        <source>Transaction generated successfully!</source>
        <translation>¡Transacción generada correctamente!</translation>
    </message>
    <message>
        <source>WalletConnect signature request received.</source>
        <translation>Se ha recibido una solicitud de firma de WalletConnect.</translation>
    </message>
    <message>
        <source>Non standard login!</source>
        <translation>¡Inicio de sesión no estándar!</translation>
    </message>
    <message>
        <source>This is standard message, but for other domain! Continue only if you know what are you doing, it might be a scam!</source>
        <translation>¡Es un mensaje estándar, pero para otro dominio! Continúa solo si sabes lo que haces: ¡podría ser una estafa!</translation>
    </message>
    <message>
        <source>Data successfully signed.</source>
        <translation>Datos firmados correctamente.</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Sitio:</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Wallet: %1</source>
        <translation>Cartera: %1</translation>
    </message>
    <message>
        <source>Please connect a webcam to your computer or copy/paste WalletConnect URL below. Please note, you may have to restart the Kettara Application when connecting a webcam.</source>
        <translation>Conecta una cámara web a tu ordenador o copia y pega abajo la URL de WalletConnect. Ten en cuenta que puede que tengas que reiniciar la aplicación Kettara al conectar una cámara web.</translation>
    </message>
    <message>
        <source>WalletConnect URL: </source>
        <translation>URL de WalletConnect: </translation>
    </message>
    <message>
        <source>Please enter WalletConnect URL here</source>
        <translation>Introduce aquí la URL de WalletConnect</translation>
    </message>
    <message>
        <source>ERROR: This URL is expired or invalid! 
Refresh your client app, to get new URL (QR code)!</source>
        <translation>ERROR: ¡Esta URL ha caducado o no es válida! 
¡Actualiza tu aplicación cliente para obtener una nueva URL (código QR)!</translation>
    </message>
    <message>
        <source>Can&apos;t connect to WalletConnect, wrong or expired URL!</source>
        <translation>No se puede conectar con WalletConnect: ¡URL incorrecta o caducada!</translation>
    </message>
    <message>
        <source>Please select wallet(s) to be used with WalletConnect:</source>
        <translation>Selecciona las carteras que se usarán con WalletConnect:</translation>
    </message>
    <message>
        <source>Currency: </source>
        <translation>Moneda: </translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>OBLIGATORIA</translation>
    </message>
    <message>
        <source>OPTIONAL</source>
        <translation>OPCIONAL</translation>
    </message>
    <message>
        <source>You can only select one currency with v1 WalletConnect protocol!</source>
        <translation>¡Con el protocolo WalletConnect v1 solo puedes seleccionar una moneda!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Please scan or paste WalletConnect URL before proceeding.</source>
        <translation>Escanea o pega la URL de WalletConnect antes de continuar.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Site check returned %1&lt;br&gt;Are you sure you want to proceed?</source>
        <translation>La comprobación del sitio devolvió %1&lt;br&gt;¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PopupWalletConnectLiability</name>
    <message>
        <source>Liability</source>
        <translation>Responsabilidad</translation>
    </message>
    <message>
        <source>Kettara application is provided on an ‘as is’ basis. To the extent permitted by law, WalletConnect and Kettara make no warranty, express or implied, and disclaim all other warranties, including the warranties of merchantability, fitness for a particular purpose, non-infringement of intellectual property and any other violation of rights.&lt;br&gt;&lt;br&gt;In no event shall WalletConnect or Kettara or its suppliers be liable for any consequential loss suffered by you or by any third party arising from the use of, or the inability to use, the application and the service, even if WalletConnect or Kettara has been told of the possibility of such damage.&lt;br&gt;&lt;br&gt;In the context of this agreement, “consequential loss” includes any indirect loss, real or anticipated loss of profit, benefit, revenue, business, goodwill, opportunity, savings, reputation or use, and any loss or corruption of data, whether under statute, contract, equity, tort (including negligence), indemnity or otherwise.&lt;br&gt;&lt;br&gt;Because some jurisdictions do not allow limitations on implied warranties, or on liability for consequential or incidental damages, these limitations may not apply to you.</source>
        <translation>La aplicación Kettara se proporciona «tal cual». En la medida en que lo permita la ley, WalletConnect y Kettara no ofrecen ninguna garantía, expresa o implícita, y rechazan cualquier otra garantía, incluidas las de comerciabilidad, idoneidad para un fin concreto, no infracción de la propiedad intelectual y cualquier otra vulneración de derechos.&lt;br&gt;&lt;br&gt;En ningún caso WalletConnect, Kettara o sus proveedores serán responsables de ninguna pérdida consecuente que sufras tú o un tercero derivada del uso o de la imposibilidad de usar la aplicación y el servicio, aunque se haya advertido a WalletConnect o a Kettara de la posibilidad de tal daño.&lt;br&gt;&lt;br&gt;En el contexto de este contrato, «pérdida consecuente» incluye cualquier pérdida indirecta, pérdida real o prevista de beneficios, ganancias, ingresos, negocio, fondo de comercio, oportunidades, ahorros, reputación o uso, y cualquier pérdida o corrupción de datos, ya sea en virtud de la ley, un contrato, la equidad, la responsabilidad extracontractual (incluida la negligencia), una indemnización o de otro modo.&lt;br&gt;&lt;br&gt;Como algunas jurisdicciones no permiten limitar las garantías implícitas ni la responsabilidad por daños consecuentes o incidentales, es posible que estas limitaciones no se te apliquen.</translation>
    </message>
    <message>
        <source>I understand!</source>
        <translation>¡Entendido!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>You must understand the liability risks before enabling this feature.</source>
        <translation>Debes entender los riesgos de responsabilidad antes de activar esta función.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PopupWalletSelect</name>
    <message>
        <source>There are no offers available for buying %1.</source>
        <translation>No hay ofertas disponibles para comprar %1.</translation>
    </message>
    <message>
        <source>You do not have enough %1 in this wallet to use it as a source.</source>
        <translation>No tienes suficiente %1 en esta cartera para usarla como origen.</translation>
    </message>
    <message>
        <source>You do not have any wallets for storing %1 at the moment. 
Click &apos;%2&apos; to create a new wallet.</source>
        <translation>Ahora mismo no tienes ninguna cartera para guardar %1. 
Haz clic en &apos;%2&apos; para crear una nueva cartera.</translation>
    </message>
    <message>
        <source>Select wallet</source>
        <translation>Seleccionar cartera</translation>
    </message>
    <message>
        <source>Amount too low in selected wallet!
Please select another wallet or send funds to this wallet first.</source>
        <translation>¡Importe demasiado bajo en la cartera seleccionada!
Selecciona otra cartera o envía primero fondos a esta cartera.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>¡Kettara va a dejar de ser compatible con EOS y lo eliminará en la próxima versión!</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>OTROS</translation>
    </message>
    <message>
        <source>Currency </source>
        <translation>Moneda </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Red </translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Cambio </translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Valor </translation>
    </message>
    <message>
        <source>Favorites only</source>
        <translation>Solo favoritos</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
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
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Group network</source>
        <translation>Agrupar por red</translation>
    </message>
    <message>
        <source>Type here to search currency...</source>
        <translation>Escribe aquí para buscar una moneda...</translation>
    </message>
    <message>
        <source>My Portfolio</source>
        <translation>Mi portafolio</translation>
    </message>
    <message>
        <source>YOUR TOTAL VALUE</source>
        <translation>TU VALOR TOTAL</translation>
    </message>
    <message>
        <source>Add New Wallet</source>
        <translation>Añadir cartera</translation>
    </message>
</context>
<context>
    <name>PortfolioItem</name>
    <message>
        <source>%1 network</source>
        <translation>Red %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>seguro por defecto</translation>
    </message>
    <message>
        <source>not mining bitcoins</source>
        <translation>sin minar bitcoins</translation>
    </message>
    <message>
        <source>setting up exchanges</source>
        <translation>preparando los intercambios</translation>
    </message>
    <message>
        <source>preloading 1 BTC</source>
        <translation>precargando 1 BTC</translation>
    </message>
    <message>
        <source>all your crypto are belong to us</source>
        <translation>todas tus criptos nos pertenecen</translation>
    </message>
    <message>
        <source>your safekeeping kettara</source>
        <translation>tu kettara que lo guarda todo</translation>
    </message>
    <message>
        <source>never gonna give your keys up</source>
        <translation>nunca vamos a entregar tus claves</translation>
    </message>
    <message>
        <source>we are not watching you</source>
        <translation>no te estamos vigilando</translation>
    </message>
    <message>
        <source>does not contain mercury</source>
        <translation>no contiene mercurio</translation>
    </message>
    <message>
        <source>brace yourselves</source>
        <translation>prepárate</translation>
    </message>
    <message>
        <source>i&apos;m in it for the technology</source>
        <translation>yo estoy aquí por la tecnología</translation>
    </message>
    <message>
        <source>get your lambo ready</source>
        <translation>ve preparando el lambo</translation>
    </message>
    <message>
        <source>vroom vroom</source>
        <translation>brum brum</translation>
    </message>
    <message>
        <source>getting funds ready for what&apos;s next</source>
        <translation>preparando los fondos para lo que viene</translation>
    </message>
    <message>
        <source>downloading the entire blockchain</source>
        <translation>descargando toda la cadena de bloques</translation>
    </message>
    <message>
        <source>please hodl on</source>
        <translation>aguanta un poco (hodl)</translation>
    </message>
    <message>
        <source>it is I, Kettara!</source>
        <translation>¡soy yo, Kettara!</translation>
    </message>
    <message>
        <source>contains Halvern</source>
        <translation>contiene Halvern</translation>
    </message>
    <message>
        <source>by the power of blockchain!</source>
        <translation>¡por el poder de la cadena de bloques!</translation>
    </message>
    <message>
        <source>preparing a cunning plan...</source>
        <translation>preparando un plan astuto...</translation>
    </message>
    <message>
        <source>it&apos;s pronounced &apos;Kettara&apos;</source>
        <translation>se pronuncia &apos;Kettara&apos;</translation>
    </message>
    <message>
        <source>free your crypto</source>
        <translation>libera tus criptos</translation>
    </message>
    <message>
        <source>trying SCE to AUX</source>
        <translation>probando SCE a AUX</translation>
    </message>
    <message>
        <source>grand central station</source>
        <translation>esto parece una estación central</translation>
    </message>
    <message>
        <source>creating 2000 wallets...</source>
        <translation>creando 2000 carteras...</translation>
    </message>
    <message>
        <source>please insert floppy disk #5 to continue</source>
        <translation>inserta el disquete n.º 5 para continuar</translation>
    </message>
    <message>
        <source>counting satoshis twice</source>
        <translation>contando los satoshis dos veces</translation>
    </message>
    <message>
        <source>please wait rewinding tape</source>
        <translation>espera, rebobinando la cinta</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>You can only run one copy of application!</source>
        <translation>¡Solo puedes ejecutar una copia de la aplicación!</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>¡ERROR!</translation>
    </message>
    <message>
        <source>Error %1 initializing library</source>
        <translation>Error %1 al inicializar la biblioteca</translation>
    </message>
    <message>
        <source>Unfortunately, the application has crashed. We are sorry for the inconvenience. Would you like to help us improve the application and prevent such crashes by sending a crash report?</source>
        <translation>Por desgracia, la aplicación se ha bloqueado. Sentimos las molestias. ¿Quieres ayudarnos a mejorar la aplicación y evitar estos fallos enviando un informe de error?</translation>
    </message>
    <message>
        <source>Kettara has stopped working</source>
        <translation>Kettara ha dejado de funcionar</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QRPrintableScreenManager</name>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Page %1/%2</source>
        <translation>Página %1/%2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Update in progress</source>
        <translation>Actualización en curso</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Consulta tu dispositivo para ver más instrucciones.</translation>
    </message>
    <message>
        <source>Change device name</source>
        <translation>Cambiar nombre del dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Device action required</source>
        <translation>Se requiere una acción en el dispositivo</translation>
    </message>
    <message>
        <source>Confirm the new device name on your Kettara</source>
        <translation>Confirma el nuevo nombre del dispositivo en tu Kettara</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>No compatible</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation that requires the firmware and software to be compatible. Please update your firmware.</source>
        <translation>Cambiar el PIN global es una operación delicada que requiere que el firmware y el software sean compatibles. Actualiza tu firmware.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>Changing the global PIN is a sensitive operation!</source>
        <translation>¡Cambiar el PIN global es una operación delicada!</translation>
    </message>
    <message>
        <source>IF YOU FORGET YOUR GLOBAL PIN OR YOU DISCONNECT THE DEVICE DURING ENCRYPTION ALL OF YOUR WALLETS WILL BE PERMANENTLY LOST!</source>
        <translation>¡SI OLVIDAS TU PIN GLOBAL O DESCONECTAS EL DISPOSITIVO DURANTE EL CIFRADO, PERDERÁS TODAS TUS CARTERAS PARA SIEMPRE!</translation>
    </message>
    <message>
        <source> CONFIRM THAT YOU HAVE MADE A BACKUP BEFORE PROCEEDING!</source>
        <translation> ¡CONFIRMA QUE HAS HECHO UNA COPIA DE SEGURIDAD ANTES DE CONTINUAR!</translation>
    </message>
    <message>
        <source>Change global password/PIN</source>
        <translation>Cambiar contraseña/PIN global</translation>
    </message>
    <message>
        <source>Device working</source>
        <translation>Dispositivo ocupado</translation>
    </message>
    <message>
        <source>Reading SD card...</source>
        <translation>Leyendo la tarjeta SD...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure you want to format (erase) this SD card?</source>
        <translation>¿Seguro que quieres formatear (borrar) esta tarjeta SD?</translation>
    </message>
    <message>
        <source>Please confirm the formatting on your Kettara.</source>
        <translation>Confirma el formateo en tu Kettara.</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Error en la copia de seguridad</translation>
    </message>
    <message>
        <source>Your backup failed with an error: %1</source>
        <translation>La copia de seguridad ha fallado con un error: %1</translation>
    </message>
    <message>
        <source>The QR pages could not be saved in %1.</source>
        <translation>No se han podido guardar las páginas QR en %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all &quot;Don&apos;t show this again&quot; confirmation windows?</source>
        <translation>¿Seguro que quieres restablecer todas las ventanas de confirmación &quot;No volver a mostrar&quot;?</translation>
    </message>
    <message>
        <source>Kettara settings</source>
        <translation>Ajustes de Kettara</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>Versión de la aplicación</translation>
    </message>
    <message>
        <source>Device firmware</source>
        <translation>Firmware del dispositivo</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Ajustes de la aplicación</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Show/Hide currencies</source>
        <translation>Mostrar/ocultar monedas</translation>
    </message>
    <message>
        <source>Update software</source>
        <translation>Actualizar software</translation>
    </message>
    <message>
        <source>Reset all warnings</source>
        <translation>Restablecer avisos</translation>
    </message>
    <message>
        <source>Add/Modify custom networks</source>
        <translatorcomment>Short form: the settings menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Gestionar redes personalizadas</translation>
    </message>
    <message>
        <source>Add/Modify custom tokens</source>
        <translatorcomment>Short form: the settings menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Gestionar tokens personalizados</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Ajustes del dispositivo</translation>
    </message>
    <message>
        <source>Rename device</source>
        <translation>Renombrar dispositivo</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Change global Pin/Pass</source>
        <translation>Cambiar PIN/contraseña global</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translation>Modo de solo lectura</translation>
    </message>
    <message>
        <source>Back up &amp; restore</source>
        <translation>Copia de seguridad y restauración</translation>
    </message>
    <message>
        <source>Back up device</source>
        <translation>Hacer copia del dispositivo</translation>
    </message>
    <message>
        <source>Restore device</source>
        <translation>Restaurar dispositivo</translation>
    </message>
    <message>
        <source>Erase backups</source>
        <translation>Borrar copias de seguridad</translation>
    </message>
    <message>
        <source>Format SD card</source>
        <translation>Formatear tarjeta SD</translation>
    </message>
    <message>
        <source>Export settings</source>
        <translation>Exportar ajustes</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Importar ajustes</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>CLUF</translation>
    </message>
    <message>
        <source>OSS licenses</source>
        <translation>Licencias de código abierto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Device name successfully changed.</source>
        <translation>Nombre del dispositivo cambiado correctamente.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An SD card was not detected</source>
        <translation>No se ha detectado ninguna tarjeta SD</translation>
    </message>
    <message>
        <source>An unspecified error occured when fetching backups, please contact support and give them this information: 0x%1</source>
        <translation>Se produjo un error no especificado al obtener las copias de seguridad; contacta con el soporte y facilítale esta información: 0x%1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>The SD card was formatted successfully, you may now use it for backups.</source>
        <translation>La tarjeta SD se ha formateado correctamente; ya puedes usarla para copias de seguridad.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Elige un archivo</translation>
    </message>
    <message>
        <source>Kettara firmware (*.bin)</source>
        <translation>Firmware de Kettara (*.bin)</translation>
    </message>
    <message>
        <source>Show/Hide Currencies</source>
        <translation>Mostrar/ocultar monedas</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>Actualizar software</translation>
    </message>
    <message>
        <source>Reset All Warinings</source>
        <translation>Restablecer avisos</translation>
    </message>
    <message>
        <source>Add/Modify Custom Networks</source>
        <translation>Añadir/modificar redes personalizadas</translation>
    </message>
    <message>
        <source>Add/Modify Custom Tokens</source>
        <translation>Añadir/modificar tokens personalizados</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Renombrar dispositivo</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Change Global Pass/PIN</source>
        <translation>Cambiar contraseña/PIN global</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>Restaurar dispositivo</translation>
    </message>
    <message>
        <source>Format SD Card</source>
        <translation>Formatear tarjeta SD</translation>
    </message>
    <message>
        <source>Back up Device</source>
        <translation>Hacer copia del dispositivo</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>Stop right there</source>
        <translation>Detente ahí</translation>
    </message>
    <message>
        <source>Remove backups</source>
        <translation>Eliminar copias de seguridad</translation>
    </message>
    <message>
        <source>Choose one of the &lt;b&gt;settings&lt;/b&gt; on the left side.</source>
        <translation>Elige uno de los &lt;b&gt;ajustes&lt;/b&gt; de la izquierda.</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: This SD card contains %1 backups, are you sure you want to format (erase) it?</source>
        <comment>number of backups on the card</comment>
        <translation>
            <numerusform>ADVERTENCIA: Esta tarjeta SD contiene %1 copia de seguridad. ¿Seguro que quiere formatearla (borrarla)?</numerusform>
            <numerusform>ADVERTENCIA: Esta tarjeta SD contiene %1 copias de seguridad. ¿Seguro que quiere formatearla (borrarla)?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignMessageCopyRow</name>
    <message>
        <source>Copied!</source>
        <translation>¡Copiado!</translation>
    </message>
</context>
<context>
    <name>StandardButton</name>
    <message>
        <source>SEND</source>
        <translation>ENVIAR</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Speed Up</source>
        <translation>Acelerar</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegar</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Dar de baja</translation>
    </message>
    <message>
        <source>Send NFT</source>
        <translation>Enviar NFT</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprobar</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>Please only send to %1 addresses!&lt;br&gt;</source>
        <translation>¡Envía solo a direcciones de %1!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Contains unknown data provided by 3rd party.</source>
        <translation>Contiene datos desconocidos proporcionados por terceros.</translation>
    </message>
    <message>
        <source>Contains custom instructions provided by 3rd party.</source>
        <translation>Contiene instrucciones personalizadas proporcionadas por terceros.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Cartera</translation>
    </message>
    <message>
        <source>From pool ID:
%1</source>
        <translation>Desde el pool con ID:
%1</translation>
    </message>
    <message>
        <source>To pool name:
%1</source>
        <translation>Al pool con nombre:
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
        <translation>Para</translation>
    </message>
    <message>
        <source>Send To</source>
        <translation>Enviar a</translation>
    </message>
    <message>
        <source>To (%1)</source>
        <translation>Para (%1)</translation>
    </message>
    <message>
        <source>You are approving currency transfer of %1 from %3 to %2 network</source>
        <translation>Estás aprobando la transferencia de %1 de la red %3 a la red %2</translation>
    </message>
    <message>
        <source>You are transfering %1 from %3 to %2 network</source>
        <translation>Estás transfiriendo %1 de la red %3 a la red %2</translation>
    </message>
    <message>
        <source>&lt;br&gt;Approval grants 3rd party access to your funds! </source>
        <translation>&lt;br&gt;¡La aprobación concede a terceros acceso a tus fondos! </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Advertencia: </translation>
    </message>
    <message>
        <source>You are transfering funds via &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; with URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;. Gas limit and gas price was obtained from %1, we suggest you leave them as they are preset.&lt;br&gt;&lt;br&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%3&lt;/font&gt;</source>
        <translation>Estás transfiriendo fondos a través de &lt;b&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%1&lt;/font&gt;&lt;/b&gt; con la URL &lt;font color=&quot;#3b98fc&quot;&gt;%2&lt;/font&gt;. El límite y el precio del gas se obtuvieron de %1; te sugerimos dejarlos tal como están.&lt;br&gt;&lt;br&gt;&lt;font color=&quot;#3b98fc&quot;&gt;%3&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not enough funds for this transaction.</source>
        <translation>No hay fondos suficientes para esta transacción.</translation>
    </message>
    <message>
        <source>You must withdraw the awards before unregistering!</source>
        <translation>¡Debes retirar las recompensas antes de darte de baja!</translation>
    </message>
    <message>
        <source>ERROR: UNKNOWN ACTION</source>
        <translation>ERROR: ACCIÓN DESCONOCIDA</translation>
    </message>
    <message>
        <source>Cannot create wallet</source>
        <translation>No se puede crear la cartera</translation>
    </message>
    <message>
        <source>Destination wallet does not exist. You are not sending enough funds to pay for creation of the destination wallet! Send at least %1 %2.</source>
        <translation>La cartera de destino no existe. ¡No estás enviando fondos suficientes para pagar la creación de la cartera de destino! Envía al menos %1 %2.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cannot create token wallet</source>
        <translation>No se puede crear la cartera de tokens</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. You don&apos;t have enough funds in your %2 wallet to pay for destination token wallet creation! This would cost %1 %2.</source>
        <translation>La cartera de tokens de destino no existe. ¡No tienes fondos suficientes en tu cartera de %2 para pagar su creación! Costaría %1 %2.</translation>
    </message>
    <message>
        <source>Create token wallet?</source>
        <translation>¿Crear cartera de tokens?</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist. Would you like to pay for destination token wallet creation? This will cost you an additional %1 %2.</source>
        <translation>La cartera de tokens de destino no existe. ¿Quieres pagar su creación? Te costará %1 %2 adicionales.</translation>
    </message>
    <message>
        <source>Destination token wallet does not exist and can not be created because you entered a token address for destination.</source>
        <translation>La cartera de tokens de destino no existe y no se puede crear porque has introducido una dirección de token como destino.</translation>
    </message>
    <message>
        <source>You are attempting to send to an account that doesn&apos;t exist. </source>
        <translation>Estás intentando enviar a una cuenta que no existe. </translation>
    </message>
    <message>
        <source>Would you like to create it?</source>
        <translation>¿Quieres crearla?</translation>
    </message>
    <message>
        <source>Would you like to pay for its creation? This will cost you an additional %1 %2.</source>
        <translation>¿Quieres pagar su creación? Te costará %1 %2 adicionales.</translation>
    </message>
    <message>
        <source>Would you like to subtract the account creation fee of %1 %2 from the final total automatically?&lt;br&gt;&lt;br&gt;This would make the final send amount:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</source>
        <translation>¿Quieres restar automáticamente del total final la comisión de creación de cuenta de %1 %2?&lt;br&gt;&lt;br&gt;El importe final enviado sería:&lt;br&gt;&lt;b&gt; %3 %4&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Sending this much would leave you with %1 %2, which is not enough to pay the %3 %2 creation fee.</source>
        <translation>Si envías esta cantidad te quedarían %1 %2, que no bastan para pagar la comisión de creación de %3 %2.</translation>
    </message>
    <message>
        <source>Create account?</source>
        <translation>¿Crear cuenta?</translation>
    </message>
    <message>
        <source>Cannot create</source>
        <translation>No se puede crear</translation>
    </message>
    <message>
        <source>AE_Error</source>
        <translation>AE_Error</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: %1</source>
        <translation>Se ha producido un error inesperado. Código de error: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The webservice could not be reached or sent an invalid response. Please check our server status page for more information or contact our support if this happens often.</source>
        <translation>No se ha podido contactar con el servicio web o este ha enviado una respuesta no válida. Consulta nuestra página de estado del servidor para más información o contacta con el soporte si ocurre a menudo.</translation>
    </message>
    <message>
        <source>Please enter a destination address!</source>
        <translation>¡Introduce una dirección de destino!</translation>
    </message>
    <message>
        <source>This address type is not supported.</source>
        <translation>Este tipo de dirección no es compatible.</translation>
    </message>
    <message>
        <source>Destination tag cannot be larger than 4294967295!</source>
        <translation>¡La etiqueta de destino no puede ser mayor que 4294967295!</translation>
    </message>
    <message>
        <source>Ripple doesn&apos;t allow sending to source address!</source>
        <translation>¡Ripple no permite enviar a la dirección de origen!</translation>
    </message>
    <message>
        <source>Please enter amount.</source>
        <translation>Introduce el importe.</translation>
    </message>
    <message>
        <source>A minimum of 1 %1 fee is needed.</source>
        <translation>Se necesita una comisión mínima de 1 %1.</translation>
    </message>
    <message>
        <source>That is not a valid %1 address.</source>
        <translation>No es una dirección de %1 válida.</translation>
    </message>
    <message>
        <source>You do not have enough %3 on %1 to pay for the fee. You have: %2 %3</source>
        <translation>No tienes suficiente %3 en %1 para pagar la comisión. Tienes: %2 %3</translation>
    </message>
    <message>
        <source>You do not have enough %1 to pay for this transaction.</source>
        <translation>No tienes suficiente %1 para pagar esta transacción.</translation>
    </message>
    <message>
        <source>You are sending to an empty %1 account, you need to send at least %2 %1</source>
        <translation>Estás enviando a una cuenta de %1 vacía; debes enviar al menos %2 %1</translation>
    </message>
    <message>
        <source>An unexpected error occured. Error code: TE_%1</source>
        <translation>Se ha producido un error inesperado. Código de error: TE_%1</translation>
    </message>
    <message>
        <source>High Transaction Fee!</source>
        <translation>¡Comisión de transacción elevada!</translation>
    </message>
    <message>
        <source>Unusual fee</source>
        <translation>Comisión inusual</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee below recommended limits, the transaction may be rejected by the network. Are you sure you want to continue?</source>
        <translation>Has enviado la transacción con una comisión por debajo de los límites recomendados; la red podría rechazarla. ¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>You submitted the transaction with a fee far above recommended limits. Your transaction would likely succeed with lower fees. Are you sure you want to continue?</source>
        <translation>Has enviado la transacción con una comisión muy por encima de los límites recomendados. Probablemente tu transacción saldría bien con comisiones más bajas. ¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>The exchange provided an unfunded account with a minimum amount that is too low to create it. Please contact their support and give them this information: Unfunded %1 account - %2 - with minAmount: %3</source>
        <translation>El servicio de intercambio ha proporcionado una cuenta sin fondos con un importe mínimo demasiado bajo para crearla. Contacta con su soporte y facilítale esta información: Unfunded %1 account - %2 - with minAmount: %3</translation>
    </message>
    <message>
        <source>Exchange transaction</source>
        <translation>Transacción de intercambio</translation>
    </message>
    <message>
        <source>Please confirm that the exchange transaction details are correct. The exchange-supplied information will be cryptographically verified on your Kettara.</source>
        <translation>Confirma que los detalles de la transacción de intercambio son correctos. La información facilitada por el servicio de intercambio se verificará criptográficamente en tu Kettara.</translation>
    </message>
    <message>
        <source>Transaction timed out.</source>
        <translation>Se agotó el tiempo de la transacción.</translation>
    </message>
    <message>
        <source>You are about to send all funds. You will not be able to send tokens (pay for fees) from this wallet anymore. Do you wish to continue?</source>
        <translation>Vas a enviar todos los fondos. Ya no podrás enviar tokens (pagar comisiones) desde esta cartera. ¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Total amount in this wallet is too low to perform this action!</source>
        <translation>¡El importe total de esta cartera es demasiado bajo para realizar esta acción!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Proceeding will leave your wallet unable to spend rewards. Keep some ADA to maintain access.</source>
        <translation>Si continúas, tu cartera no podrá gastar las recompensas. Conserva algo de ADA para mantener el acceso.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>The transaction is being sent to the blockchain. Please wait...</source>
        <translation>La transacción se está enviando a la cadena de bloques. Espera...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Original transaction already confirmed, speedup not possible!</source>
        <translation>¡La transacción original ya está confirmada; no es posible acelerarla!</translation>
    </message>
    <message>
        <source>Speedup fee too low!</source>
        <translation>¡Comisión de aceleración demasiado baja!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>¡Transacción enviada correctamente!</translation>
    </message>
    <message>
        <source>KYC required</source>
        <translation>Se requiere KYC</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.&lt;br&gt;&lt;br&gt;Please send an email with the following information:&lt;br&gt;&lt;br&gt;&lt;b&gt;Transaction ID&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;To&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;and you will be contacted by the exchange staff.</source>
        <translation>El servicio de intercambio retiene esta transacción. Te pide que envíes datos personales para verificar tu identidad.&lt;br&gt;&lt;br&gt;Envía un correo electrónico con la siguiente información:&lt;br&gt;&lt;br&gt;&lt;b&gt;ID de transacción&lt;/b&gt;: %1&lt;br&gt;&lt;br&gt;&lt;b&gt;Para&lt;/b&gt;: %2&lt;br&gt;&lt;br&gt;y el personal del servicio de intercambio se pondrá en contacto contigo.</translation>
    </message>
    <message>
        <source>Exchange ID: %1</source>
        <translation>ID del intercambio: %1</translation>
    </message>
    <message>
        <source>Hello,

I would like to verify my identity for the transaction: %1</source>
        <translation>Hola:

Quiero verificar mi identidad para la transacción: %1</translation>
    </message>
    <message>
        <source>Enter a gas price above 0: the network&apos;s gas prices could not be fetched.</source>
        <translation>Introduce un precio del gas superior a 0: no se pudieron obtener los precios del gas de la red.</translation>
    </message>
    <message>
        <source>Enter a fee above 0: the network&apos;s fees could not be fetched.</source>
        <translation>Introduce una comisión superior a 0: no se pudieron obtener las comisiones de la red.</translation>
    </message>
    <message>
        <source>Enter a gas price above 0.</source>
        <translation>Introduce un precio del gas superior a 0.</translation>
    </message>
    <message>
        <source>Enter a fee above 0.</source>
        <translation>Introduce una comisión superior a 0.</translation>
    </message>
    <message>
        <source>The network&apos;s gas prices are still being fetched. Confirm once they are shown, or enter a gas price of your own in manual mode.</source>
        <translation>Todavía se están obteniendo los precios del gas de la red. Confirma cuando se muestren o introduce tu propio precio del gas en modo manual.</translation>
    </message>
    <message>
        <source>The network&apos;s fees are still being fetched. Confirm once they are shown, or enter a fee of your own in manual mode.</source>
        <translation>Todavía se están obteniendo las comisiones de la red. Confirma cuando se muestren o introduce tu propia comisión en modo manual.</translation>
    </message>
    <message>
        <source>A speed-up must pay more than the transaction it replaces: enter at least %1 %2.</source>
        <translation>Una aceleración debe pagar más que la transacción que sustituye: introduce al menos %1 %2.</translation>
    </message>
    <message>
        <source>The transaction to speed up was not found: it may have been mined or dropped meanwhile, so nothing was signed.</source>
        <translation>No se encontró la transacción que se quiere acelerar: puede que entretanto se haya incluido en un bloque o descartado, así que no se firmó nada.</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees! Are you sure you want to proceed?</source>
        <translation>¡Esta transacción costaría %1 en comisiones! ¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>This transaction would cost %1 in fees, and the value of what it sends is not known! Are you sure you want to proceed?</source>
        <translation>¡Esta transacción costaría %1 en comisiones y no se conoce el valor de lo que envía! ¿Seguro que quieres continuar?</translation>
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
        <translation>Comisión máx.</translation>
    </message>
    <message>
        <source>Approximate fee</source>
        <translation>Comisión aproximada</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Additional funds needed:</source>
        <translation>Fondos adicionales necesarios:</translation>
    </message>
    <message>
        <source>Sending Cardano (tokens) currently requires %1 to be included in the transaction. This is required by Cardano protocol.</source>
        <translation>Enviar Cardano (tokens) requiere actualmente incluir %1 en la transacción. Lo exige el protocolo de Cardano.</translation>
    </message>
    <message>
        <source>Relay fee: </source>
        <translation>Comisión de retransmisión: </translation>
    </message>
    <message>
        <source>Due to the nature of %1 blockchain, transaction fees can change with each block.</source>
        <translation>Por la naturaleza de la cadena de bloques de %1, las comisiones de transacción pueden cambiar con cada bloque.</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsPerson</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIAR DIRECCIÓN</translation>
    </message>
    <message>
        <source>Confirmed transaction</source>
        <translation>Transacción confirmada</translation>
    </message>
    <message>
        <source>Rejected transaction</source>
        <translation>Transacción rechazada</translation>
    </message>
    <message>
        <source>Pending transaction</source>
        <translation>Transacción pendiente</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>¡COPIADO!</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>Estás intentando copiar la dirección de la cartera bounty de Kettara. ¡NO debes enviar fondos a esta dirección!</translation>
    </message>
    <message>
        <source>THIS IS THE KETTARA BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: </source>
        <translation>ESTA ES LA CARTERA BOUNTY DE KETTARA. NO ENVÍES FONDOS A ESTA DIRECCIÓN: </translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remitente</translation>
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
        <translation>Tú</translation>
    </message>
    <message>
        <source>Contract address</source>
        <translation>Dirección del contrato</translation>
    </message>
    <message>
        <source>Replaced by another transaction of the same nonce: nothing was paid</source>
        <translation>Reemplazada por otra transacción con el mismo nonce: no se pagó nada</translation>
    </message>
    <message>
        <source>Not sent: the network does not have this transaction, so nothing was paid</source>
        <translation>No enviada: la red no tiene esta transacción, así que no se pagó nada</translation>
    </message>
    <message>
        <source>Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells</source>
        <translation>No se sabe si se envió: su difusión no obtuvo respuesta. Se pregunta a la red por ella hasta que responda</translation>
    </message>
    <message>
        <source>Waits for nonce %1 of this account, which the network does not have: the next send takes it</source>
        <translation>Espera al nonce %1 de esta cuenta, que la red no tiene: el próximo envío lo ocupa</translation>
    </message>
</context>
<context>
    <name>TransactionDetailsTxHash</name>
    <message>
        <source>Click here to copy the Transaction ID</source>
        <translation>Haz clic aquí para copiar el ID de la transacción</translation>
    </message>
    <message>
        <source>Receiver transaction ID</source>
        <translation>ID de transacción del destinatario</translation>
    </message>
    <message>
        <source>Sender transaction ID</source>
        <translation>ID de transacción del remitente</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>¡Copiado!</translation>
    </message>
</context>
<context>
    <name>TransactionFeeSlider</name>
    <message>
        <source>This currency has a fixed fee %1 %2 per transaction.</source>
        <translation>Esta moneda tiene una comisión fija de %1 %2 por transacción.</translation>
    </message>
    <message>
        <source>Gas price</source>
        <translation>Precio del gas</translation>
    </message>
    <message>
        <source>Transaction tip</source>
        <translation>Propina de la transacción</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Comisión de la transacción</translation>
    </message>
    <message>
        <source>Turn on advanced mode to use this feature.</source>
        <translation>Activa el modo avanzado para usar esta función.</translation>
    </message>
    <message>
        <source>Switch to manual fees</source>
        <translation>Cambiar a comisiones manuales</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Only level</source>
        <translation>Único nivel</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Comisión fija</translation>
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
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Transaction sent successfully!</source>
        <translation>¡Transacción enviada correctamente!</translation>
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
        <translation>ID del NFT: </translation>
    </message>
    <message>
        <source>UNDEFINED</source>
        <translation>SIN DEFINIR</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 IN PROGRESS</source>
        <translation>INTERCAMBIO DE %1 EN CURSO</translation>
    </message>
    <message>
        <source>EXCHANGED %1 TO %2</source>
        <translation>INTERCAMBIADO %1 POR %2</translation>
    </message>
    <message>
        <source>EXCHANGE OF %1 REFUNDED</source>
        <translation>INTERCAMBIO DE %1 REEMBOLSADO</translation>
    </message>
    <message>
        <source>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</source>
        <translation>HAZ CLIC AQUÍ - SE REQUIERE VERIFICAR EL INTERCAMBIO</translation>
    </message>
    <message>
        <source>SENT TOKEN</source>
        <translation>TOKEN ENVIADO</translation>
    </message>
    <message>
        <source>RECEIVED TOKEN</source>
        <translation>TOKEN RECIBIDO</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>ENVIADO</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>RECIBIDO</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CREAR CUENTA</translation>
    </message>
    <message>
        <source>REGISTER ADDRESS</source>
        <translation>REGISTRAR DIRECCIÓN</translation>
    </message>
    <message>
        <source>UNREGISTER ADDRESS</source>
        <translation>DAR DE BAJA LA DIRECCIÓN</translation>
    </message>
    <message>
        <source>DELEGATE TO POOL</source>
        <translation>DELEGAR EN EL POOL</translation>
    </message>
    <message>
        <source>DRep ACTION</source>
        <translation>ACCIÓN DRep</translation>
    </message>
    <message>
        <source>APPROVED FOR TRANSFER</source>
        <translation>APROBADO PARA TRANSFERENCIA</translation>
    </message>
    <message>
        <source>TRANSFER OUT</source>
        <translation>TRANSFERENCIA SALIENTE</translation>
    </message>
    <message>
        <source>SENT NFT</source>
        <translation>NFT ENVIADO</translation>
    </message>
    <message>
        <source>RECEIVED NFT</source>
        <translation>NFT RECIBIDO</translation>
    </message>
    <message>
        <source>EXCHANGE</source>
        <translation>INTERCAMBIO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONOCIDO</translation>
    </message>
    <message>
        <source>Speed up %1 transaction</source>
        <translation>Acelerar transacción de %1</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Acelerar</translation>
    </message>
    <message>
        <source>Exchange verification of transaction %1</source>
        <translation>Verificación de intercambio de la transacción %1</translation>
    </message>
    <message>
        <source>Transaction ID: %1</source>
        <translation>ID de transacción: %1</translation>
    </message>
    <message>
        <source>This transaction is held by the exchange. They require you to submit personal information to verify your identity.</source>
        <translation>El servicio de intercambio retiene esta transacción. Te pide que envíes datos personales para verificar tu identidad.</translation>
    </message>
    <message>
        <source>Please send an email with the following information:</source>
        <translation>Envía un correo electrónico con la siguiente información:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transaction ID&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;ID de transacción&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;To&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;Para&lt;/b&gt;: %1</translation>
    </message>
    <message>
        <source>and you will be contacted by the exchange staff.</source>
        <translation>y el personal del servicio de intercambio se pondrá en contacto contigo.</translation>
    </message>
    <message>
        <source>KYC Required</source>
        <translation>Se requiere KYC</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Transaction List</source>
        <translation>Lista de transacciones</translation>
    </message>
    <message>
        <source>Click to show transactions</source>
        <translation>Haz clic para mostrar las transacciones</translation>
    </message>
    <message>
        <source>No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1</source>
        <translation>No se pueden mostrar transacciones para este tipo de cartera, pero los envíos, las recepciones y los saldos siguen disponibles. %1</translation>
    </message>
    <message>
        <source>Click here to learn more.</source>
        <translation>Haz clic aquí para saber más.</translation>
    </message>
    <message>
        <source>Transaction was rejected</source>
        <translation>La transacción se rechazó</translation>
    </message>
    <message>
        <source>Transaction is pending</source>
        <translation>La transacción está pendiente</translation>
    </message>
    <message>
        <source>Speed the transaction up by paying higher fees</source>
        <translation>Acelera la transacción pagando comisiones más altas</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Mostrar detalles</translation>
    </message>
    <message>
        <source>TxHash</source>
        <translation>TxHash</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>Transactions list provided by %1</source>
        <translation>Lista de transacciones proporcionada por %1</translation>
    </message>
    <message>
        <source>Replaced by another transaction of the same nonce: nothing was paid</source>
        <translation>Reemplazada por otra transacción con el mismo nonce: no se pagó nada</translation>
    </message>
    <message>
        <source>Not sent: the network does not have this transaction, so nothing was paid</source>
        <translation>No enviada: la red no tiene esta transacción, así que no se pagó nada</translation>
    </message>
    <message>
        <source>Not known whether it was sent: its broadcast got no answer. The network is asked about it until it tells</source>
        <translation>No se sabe si se envió: su difusión no obtuvo respuesta. Se pregunta a la red por ella hasta que responda</translation>
    </message>
    <message>
        <source>Waits for nonce %1 of this account, which the network does not have: the next send takes it</source>
        <translation>Espera al nonce %1 de esta cuenta, que la red no tiene: el próximo envío lo ocupa</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NO PAGADA</translation>
    </message>
</context>
<context>
    <name>TutorialManager</name>
    <message>
        <source>WELCOME</source>
        <translation>BIENVENIDO</translation>
    </message>
    <message>
        <source>Thank you for your purchase of Kettara.&lt;br&gt;&lt;br&gt; This tutorial will introduce you to the basic safety requirements for your Kettara crypto wallet. Kettara has many security features and one of the most fundamental is the &lt;b&gt;Global&lt;/b&gt; password and pin. This password and pin is used to lock/encrypt the entire device.</source>
        <translation>Gracias por comprar Kettara.&lt;br&gt;&lt;br&gt; Este tutorial te presentará los requisitos básicos de seguridad de tu cartera de criptomonedas Kettara. Kettara tiene muchas funciones de seguridad y una de las más fundamentales es la contraseña y el PIN &lt;b&gt;globales&lt;/b&gt;. Esta contraseña y este PIN sirven para bloquear/cifrar todo el dispositivo.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SEGURIDAD</translation>
    </message>
    <message>
        <source>Make sure you choose a long and secure password and pin combination. Both ensure that all your crypto wallets are protected.&lt;br&gt;&lt;br&gt; For additional security you will have an option to specify an additional password and pin individual to every wallet. Only when the device password and pin and optionally wallet password and pin are entered correctly will you have access to your crypto wallets.&lt;br&gt;&lt;br&gt;&lt;b&gt;MAKE SURE TO CHOOSE A GOOD DEVICE AND WALLET PASSWORD AND PIN AND REMEMBER THEM!&lt;br&gt;&lt;br&gt; WITHOUT THEM NO RECOVERY IS POSSIBLE! &lt;br&gt;&lt;/b&gt;&lt;br&gt;For tips on password and pin &lt;a href=&quot;%1&quot;&gt;CLICK HERE&lt;/a&gt;.</source>
        <translation>Asegúrate de elegir una combinación de contraseña y PIN larga y segura. Ambos garantizan la protección de todas tus carteras de criptomonedas.&lt;br&gt;&lt;br&gt; Para mayor seguridad, tendrás la opción de definir una contraseña y un PIN adicionales para cada cartera. Solo cuando introduzcas correctamente la contraseña y el PIN del dispositivo y, si los hay, la contraseña y el PIN de la cartera, tendrás acceso a tus carteras de criptomonedas.&lt;br&gt;&lt;br&gt;&lt;b&gt;¡ELIGE UNA BUENA CONTRASEÑA Y UN BUEN PIN PARA EL DISPOSITIVO Y LA CARTERA, Y RECUÉRDALOS!&lt;br&gt;&lt;br&gt; ¡SIN ELLOS NO ES POSIBLE NINGUNA RECUPERACIÓN! &lt;br&gt;&lt;/b&gt;&lt;br&gt;Para consejos sobre contraseñas y PIN, &lt;a href=&quot;%1&quot;&gt;HAZ CLIC AQUÍ&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Set global password and PIN</source>
        <translation>Configurar contraseña y PIN globales</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>You disconnected the device being configured.</source>
        <translation>Has desconectado el dispositivo que se estaba configurando.</translation>
    </message>
    <message>
        <source>Device already set up</source>
        <translation>Dispositivo ya configurado</translation>
    </message>
    <message>
        <source>This device already has a global password and PIN. Enter that password here and the PIN on the device to unlock it.</source>
        <translation>Este dispositivo ya tiene una contraseña y un PIN globales. Introduce esa contraseña aquí y el PIN en el dispositivo para desbloquearlo.</translation>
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
        <translation>¡Kettara va a dejar de ser compatible con EOS y lo eliminará en la próxima versión!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in &quot;Settings/Application Settings/Preferences&quot; first!</source>
        <translation>¡Primero debes activar WalletConnect en &quot;Ajustes/Ajustes de la aplicación/Preferencias&quot;!</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>View only mode</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Portfolio</source>
        <translation>Portafolio</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>My NFTs</source>
        <translation>Mis NFT</translation>
    </message>
    <message>
        <source>Add wallet</source>
        <translation>Añadir cartera</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>Export to mobile</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Enviar al móvil</translation>
    </message>
    <message>
        <source>Not backed up</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Sin copia</translation>
    </message>
    <message>
        <source>Backed up</source>
        <translatorcomment>Short form: the left menu&apos;s entries have a fixed width.</translatorcomment>
        <translation>Con copia</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Con retraso</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Error de certificado</translation>
    </message>
    <message>
        <source>API rate limit reached</source>
        <translation>Límite de peticiones de la API alcanzado</translation>
    </message>
    <message>
        <source>### Networks with issues:</source>
        <translation>### Redes con problemas:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Click here to view all transactions</source>
        <translation>Haz clic aquí para ver todas las transacciones</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?</source>
        <translation>Estás intentando abrir un enlace de WalletConnect desde una página web, pero tienes trabajo sin terminar abierto. ¿Quieres cerrar las ventanas activas e iniciar WalletConnect?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Your firmware is up to date.</source>
        <translation>Tu firmware está actualizado.</translation>
    </message>
    <message>
        <source>Backed up?</source>
        <translation>¿Copia hecha?</translation>
    </message>
    <message>
        <source>Before proceeding you should confirm that your backup is recent.</source>
        <translation>Antes de continuar, deberías confirmar que tu copia de seguridad es reciente.</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Actualización en curso</translation>
    </message>
    <message>
        <source>Check your device for further instructions.</source>
        <translation>Consulta tu dispositivo para ver más instrucciones.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <source>Update status: %1</source>
        <translation>Estado de la actualización: %1</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Error en la actualización</translation>
    </message>
    <message>
        <source>Firmware updated</source>
        <translation>Firmware actualizado</translation>
    </message>
    <message>
        <source>Your device is now updated.</source>
        <translation>Tu dispositivo ya está actualizado.</translation>
    </message>
    <message>
        <source>Your software is up to date.</source>
        <translation>Tu software está actualizado.</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <source>Update Status: %1</source>
        <translation>Estado de la actualización: %1</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>COPIED!</source>
        <translation>¡COPIADO!</translation>
    </message>
    <message>
        <source>This wallet is</source>
        <translation>Esta cartera</translation>
    </message>
    <message>
        <source>secure!</source>
        <translation>¡es segura!</translation>
    </message>
    <message>
        <source>NOT secure!</source>
        <translation>¡NO es segura!</translation>
    </message>
    <message>
        <source>NFTs</source>
        <translation>NFT</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Revelar clave privada</translation>
    </message>
    <message>
        <source>Click here to edit wallet name</source>
        <translation>Haz clic aquí para editar el nombre de la cartera</translation>
    </message>
    <message>
        <source>Click here to copy account name</source>
        <translation>Haz clic aquí para copiar el nombre de la cuenta</translation>
    </message>
    <message>
        <source>Click here to copy address</source>
        <translation>Haz clic aquí para copiar la dirección</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>ENVIAR</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>No tienes fondos suficientes en esta cartera para realizar esta acción</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>OPERAR</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>RECIBIR</translation>
    </message>
</context>
<context>
    <name>WalletConnect2</name>
    <message>
        <source>Connection to the WalletConnect relay lost</source>
        <translation>Se perdió la conexión con el relé de WalletConnect</translation>
    </message>
    <message>
        <source>Required currency %1 is not enabled</source>
        <translation>La moneda requerida %1 no está activada</translation>
    </message>
    <message>
        <source>No wallets for required currency %1</source>
        <translation>No hay carteras para la moneda requerida %1</translation>
    </message>
    <message>
        <source>Connection request contains an unknown currency</source>
        <translation>La solicitud de conexión contiene una moneda desconocida</translation>
    </message>
    <message>
        <source>Remote server doesn&apos;t support proposed wallets</source>
        <translation>El servidor remoto no admite las carteras propuestas</translation>
    </message>
</context>
<context>
    <name>WalletConnectBase</name>
    <message>
        <source>Error decoding transaction data</source>
        <translation>Error al decodificar los datos de la transacción</translation>
    </message>
</context>
<context>
    <name>WalletSubMenu</name>
    <message>
        <source>Device action required</source>
        <translation>Se requiere una acción en el dispositivo</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Revealing the private key for this wallet will mark it as unsecure permanently. For maximum security we recommend creating a new secure wallet.</source>
        <translation>Revelar la clave privada de esta cartera la marcará como no segura para siempre. Para máxima seguridad, te recomendamos crear una nueva cartera segura.</translation>
    </message>
    <message>
        <source>Wallet password:</source>
        <translation>Contraseña de la cartera:</translation>
    </message>
    <message>
        <source>To reveal the private key of this wallet you will need to enter its password.</source>
        <translation>Para revelar la clave privada de esta cartera tendrás que introducir su contraseña.</translation>
    </message>
    <message>
        <source>REVEAL WALLET</source>
        <translation>REVELAR CARTERA</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to reveal the private key of the wallet.</source>
        <translation>Introduce el PIN de la cartera en tu Kettara para revelar la clave privada de la cartera.</translation>
    </message>
    <message>
        <source>Manage NFTs</source>
        <translation>Gestionar NFT</translation>
    </message>
    <message>
        <source>Staking (no Shelley funds available)</source>
        <translation>Staking (sin fondos Shelley disponibles)</translation>
    </message>
    <message>
        <source>Staking</source>
        <translation>Staking</translation>
    </message>
    <message>
        <source>Staking (busy)</source>
        <translation>Staking (ocupado)</translation>
    </message>
    <message>
        <source>Pool details</source>
        <translation>Detalles del pool</translation>
    </message>
    <message>
        <source>Delegate</source>
        <translation>Delegar</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>No stake pools available! Please try again later.</source>
        <translation>¡No hay pools de staking disponibles! Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Dar de baja</translation>
    </message>
    <message>
        <source>You must withdraw rewards first.</source>
        <translation>Primero debes retirar las recompensas.</translation>
    </message>
    <message>
        <source>Withdraw rewards</source>
        <translation>Retirar recompensas</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Governance</source>
        <translation>Gobernanza</translation>
    </message>
    <message>
        <source>Abstain from voting</source>
        <translation>Abstenerse de votar</translation>
    </message>
    <message>
        <source>✔ Abstain from voting</source>
        <translation>✔ Abstenerse de votar</translation>
    </message>
    <message>
        <source>You must register staking address first.</source>
        <translation>Primero debes registrar la dirección de staking.</translation>
    </message>
    <message>
        <source>No confidence vote</source>
        <translation>Voto de no confianza</translation>
    </message>
    <message>
        <source>✔ No confidence vote</source>
        <translation>✔ Voto de no confianza</translation>
    </message>
    <message>
        <source>✔ Delegate to DRep</source>
        <translation>✔ Delegar en un DRep</translation>
    </message>
    <message>
        <source>Delegate to DRep</source>
        <translation>Delegar en un DRep</translation>
    </message>
    <message>
        <source>DRep details</source>
        <translation>Detalles del DRep</translation>
    </message>
    <message>
        <source>Open parent wallet</source>
        <translation>Abrir cartera principal</translation>
    </message>
    <message>
        <source>Enable %1 to enable this button</source>
        <translation>Activa %1 para habilitar este botón</translation>
    </message>
    <message>
        <source>Copy to network</source>
        <translation>Copiar a una red</translation>
    </message>
    <message>
        <source>Transfer out</source>
        <translation>Transferir fuera</translation>
    </message>
    <message>
        <source>WalletConnect</source>
        <translation>WalletConnect</translation>
    </message>
    <message>
        <source>You must enable WalletConnect in Settings/Preferences first!</source>
        <translation>¡Primero debes activar WalletConnect en Ajustes/Preferencias!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Turn on WalletConnect to use this feature.</source>
        <translation>Activa WalletConnect para usar esta función.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Wallet password</source>
        <translation>Contraseña de la cartera</translation>
    </message>
    <message>
        <source>Changing Wallet Password for %1
%2</source>
        <translation>Cambiando la contraseña de la cartera de %1
%2</translation>
    </message>
    <message>
        <source>Transaction list</source>
        <translation>Lista de transacciones</translation>
    </message>
    <message>
        <source>Show wallet</source>
        <translation>Mostrar cartera</translation>
    </message>
    <message>
        <source>Hide wallet</source>
        <translation>Ocultar cartera</translation>
    </message>
    <message>
        <source>The wallet&apos;s visibility could not be changed.</source>
        <translation>No se ha podido cambiar la visibilidad de la cartera.</translation>
    </message>
    <message>
        <source>Are you sure you want to hide this wallet?</source>
        <translation>¿Seguro que quieres ocultar esta cartera?</translation>
    </message>
    <message>
        <source>Secure now</source>
        <translation>Proteger ahora</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Renombrar cartera</translation>
    </message>
    <message>
        <source>Sign message</source>
        <translation>Firmar mensaje</translation>
    </message>
    <message>
        <source>Your firmware is too old and should be updated immediately!</source>
        <translation>¡Tu firmware es demasiado antiguo y debe actualizarse de inmediato!</translation>
    </message>
    <message>
        <source>To sign message with this wallet you will need to enter its password.</source>
        <translation>Para firmar un mensaje con esta cartera tendrás que introducir su contraseña.</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to sign the data.</source>
        <translation>Introduce el PIN de la cartera en tu Kettara para firmar los datos.</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Revelar clave privada</translation>
    </message>
    <message>
        <source>Verify wallet</source>
        <translation>Verificar cartera</translation>
    </message>
    <message>
        <source>Wallet password: </source>
        <translation>Contraseña de la cartera: </translation>
    </message>
    <message>
        <source>Enter the password to verify that the wallet password and pin are correct.&lt;br&gt;</source>
        <translation>Introduce la contraseña para verificar que la contraseña y el PIN de la cartera son correctos.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet address: %1&lt;br&gt;</source>
        <translation>Dirección de la cartera: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Wallet name: %2</source>
        <translation>Nombre de la cartera: %2</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.</source>
        <translation>Introduce el PIN de la cartera en tu Kettara para verificar la contraseña y el PIN de la cartera.</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message>
        <source>Both the wallet PIN and wallet Password are correct.</source>
        <translation>El PIN y la contraseña de la cartera son correctos.</translation>
    </message>
    <message>
        <source>Detect tokens</source>
        <translation>Detectar tokens</translation>
    </message>
    <message>
        <source>Custom token definitions</source>
        <translation>Definiciones de tokens personalizados</translation>
    </message>
    <message>
        <source>No new custom token definitions were found for this wallet.</source>
        <translation>No se han encontrado nuevas definiciones de tokens personalizados para esta cartera.</translation>
    </message>
    <message>
        <source>Erase wallet</source>
        <translation>Borrar cartera</translation>
    </message>
    <message>
        <source> THERE IS NO WAY TO UNDO THIS OPERATION UNLESS YOU HAVE A BACKUP!</source>
        <translation> ¡NO HAY FORMA DE DESHACER ESTA OPERACIÓN SI NO TIENES UNA COPIA DE SEGURIDAD!</translation>
    </message>
    <message>
        <source>ARE YOU ABSOLUTELY SURE YOU WANT TO DELETE THIS WALLET?</source>
        <translation>¿SEGURO QUE QUIERES ELIMINAR ESTA CARTERA?</translation>
    </message>
    <message>
        <source>To erase this wallet you will need to enter its password</source>
        <translation>Para borrar esta cartera tendrás que introducir su contraseña</translation>
    </message>
    <message>
        <source>ERASE WALLET</source>
        <translation>BORRAR CARTERA</translation>
    </message>
    <message>
        <source>Please enter the Wallet PIN on your Kettara to erase the wallet.</source>
        <translation>Introduce el PIN de la cartera en tu Kettara para borrar la cartera.</translation>
    </message>
    <message>
        <source>DELETING THIS WALLET WILL ALSO MEAN YOU WILL LOSE ACCESS TO ANY %1 TOKENS THAT ARE TIED TO THE FOLLOWING WALLET:</source>
        <translation>ELIMINAR ESTA CARTERA TAMBIÉN SUPONDRÁ PERDER EL ACCESO A CUALQUIER TOKEN DE %1 VINCULADO A LA SIGUIENTE CARTERA:</translation>
    </message>
</context>
<context>
    <name>WalletsListView</name>
    <message>
        <source>COPY ADDRESS</source>
        <translation>COPIAR DIRECCIÓN</translation>
    </message>
    <message>
        <source>COPIED!</source>
        <translation>¡COPIADO!</translation>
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
        <translation>ENVIAR</translation>
    </message>
    <message>
        <source>You do not have enough funds in this wallet to preform this action</source>
        <translation>No tienes fondos suficientes en esta cartera para realizar esta acción</translation>
    </message>
    <message>
        <source>No fiat exchange is available for this currency and you do not have enough to exchange it.</source>
        <translation>No hay ningún intercambio fiat disponible para esta moneda y no tienes suficiente para intercambiarla.</translation>
    </message>
    <message>
        <source>TRADE</source>
        <translation>OPERAR</translation>
    </message>
    <message>
        <source>Reveal private key</source>
        <translation>Revelar clave privada</translation>
    </message>
</context>
<context>
    <name>Watermark</name>
    <message>
        <source>VIEW ONLY MODE</source>
        <translation>MODO DE SOLO LECTURA</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>The place is not a file on this computer</source>
        <translation>La ubicación no es un archivo de este ordenador</translation>
    </message>
    <message>
        <source>No space left on the device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>La carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>La carpeta no existe</translation>
    </message>
    <message>
        <source>The file is too large for the device</source>
        <translation>El archivo es demasiado grande para el dispositivo</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>El archivo es de solo lectura</translation>
    </message>
    <message>
        <source>The file belongs to another user</source>
        <translation>El archivo pertenece a otro usuario</translation>
    </message>
    <message>
        <source>The links to the file lead round in a circle or are too many</source>
        <translation>Los enlaces al archivo dan vueltas en círculo o son demasiados</translation>
    </message>
</context>
<context>
    <name>walletRules</name>
    <message>
        <source>Fetching exchange data, please wait...</source>
        <translation>Obteniendo datos de intercambio, espera...</translation>
    </message>
    <message>
        <source>No pairs are available for %1</source>
        <translation>No hay pares disponibles para %1</translation>
    </message>
    <message>
        <source>Stake redelegated to pool with ID %1</source>
        <translation>Stake redelegado al pool con ID %1</translation>
    </message>
    <message>
        <source>Stake delegated to pool with ID %1</source>
        <translation>Stake delegado al pool con ID %1</translation>
    </message>
    <message>
        <source>To be able to spend rewards you must perform a Staking-&gt;Governance action!</source>
        <translation>¡Para poder gastar las recompensas debes realizar una acción Staking-&gt;Gobernanza!</translation>
    </message>
    <message>
        <source>Delegated to DRep ID %1</source>
        <translation>Delegado en el DRep con ID %1</translation>
    </message>
    <message>
        <source>There is %1 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address.</source>
        <translation>Hay %1 ADA en entradas de tipo Byron; ese importe no cuenta para las recompensas de delegación. Puedes corregirlo enviando todos los fondos a una dirección de tipo Shelley.</translation>
    </message>
    <message>
        <source>Staking rewards amount: </source>
        <translation>Importe de las recompensas de staking: </translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>You are attempting to copy the address of the Kettara bounty wallet. You should NOT send funds to this address!</source>
        <translation>Estás intentando copiar la dirección de la cartera bounty de Kettara. ¡NO debes enviar fondos a esta dirección!</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %2 to the wallet:</source>
        <translation>La cartera principal de esta cartera, de tipo %1, no tiene fondos suficientes para enviar este token. Envía algo de %2 a la cartera:</translation>
    </message>
    <message>
        <source>For more information please consult </source>
        <translation>Para más información, consulta </translation>
    </message>
    <message>
        <source>this article</source>
        <translation>este artículo</translation>
    </message>
    <message>
        <source>This wallet&apos;s parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:</source>
        <translation>La cartera principal de esta cartera, de tipo %1, no tiene fondos suficientes para enviar este token. Envía algo de %1 a la cartera:</translation>
    </message>
    <message>
        <source>For more information please consult %1</source>
        <translation>Para más información, consulta %1</translation>
    </message>
</context>
</TS>
