#pragma once

namespace torqlet {

// torqlet-cli reads and writes its files in a few blocks of megabytes each: the files' bytes,
// the records, the texts it writes. Freed, such a block would go back to the system, and the
// next one would be mapped and cleared afresh, page by page. Called once at the start of the
// program, this keeps freed blocks in the process for the next ones. Without the GNU C library
// it does nothing.
void KeepFreedMemoryForReuse();

}  // namespace torqlet
