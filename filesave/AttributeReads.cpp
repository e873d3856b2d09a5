/*
 * The table in use starts as the system's own attribute calls.
 */
#include "AttributeReads.h"

#include <sys/xattr.h>

const AttributeReads systemAttributeReads = {flistxattr, fgetxattr};
const AttributeReads* attributeReads = &systemAttributeReads;
