#pragma once
// The maintenance command that fills the hidden coordinate columns of table
// Objects from the plain ones.

namespace quorvel::viewer {

struct ViewerState;

struct EncryptResult {
    bool Finished = false;  // every row was walked: the caller says "fertig"
    int RowsWritten = 0;
};

// Each row of Objects gets Koord1_new and Koord2_new from its own Koord1 and
// Koord2, encrypted with state.CipherKey. Nothing is written without a key or
// rows; a row whose plain column is null keeps that hidden column.
EncryptResult EncryptHiddenCoordinates(ViewerState& state);

}  // namespace quorvel::viewer
