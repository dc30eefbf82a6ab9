.pragma library

// Declares offered() twice: the check must refuse it.
function offered() {
    return 1
}

function other() {
    return offered()
}

function offered() {
    return 2
}
