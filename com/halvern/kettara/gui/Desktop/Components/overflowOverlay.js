.pragma library

// The overflow handler whose text the shared overlay shows now (the last one to show it), so that a
// handler being destroyed ends the overlay's text binding only when that binding is its own.
var owner = null
