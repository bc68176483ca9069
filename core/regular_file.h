// Opens a file for reading only when it is a regular file, without ever
// blocking: a named pipe or a device put in place of a user's file or an asset
// would otherwise hold the program in open() or read() for ever.
#pragma once

namespace velmora {

// A descriptor for reading (close-on-exec, blocking reads again), or -1 with
// errno set: ENOENT when there is no such file, EINVAL when it is not a regular file.
int openRegularFile(const char* path);

}  // namespace velmora
