// The system calls that read a file's extended attributes, through a table
// that a test may replace to change the attributes between the call that asks
// for a size and the one that reads.
#pragma once

#include <sys/types.h>

#include <cstddef>

struct AttributeReads {
    // As flistxattr: the names, each ending in a zero byte.
    ssize_t (*list)(int fd, char* names, size_t size);
    // As fgetxattr: the value of one attribute.
    ssize_t (*get)(int fd, const char* name, void* value, size_t size);
};

extern const AttributeReads systemAttributeReads;  // flistxattr and fgetxattr
extern const AttributeReads* attributeReads;       // the table in use, initially &systemAttributeReads
