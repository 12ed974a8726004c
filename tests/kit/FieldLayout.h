#pragma once
#include <cstddef>

// A record shared with the host library byte for byte: a field that moves or changes width fails
// the build rather than corrupting the other side's reads. The records hold Qt members, so they
// are not standard-layout; offsetof on them is still well defined on the compilers we build with,
// and a file of these checks silences -Winvalid-offsetof around them.
#define VARNEL_CHECK_FIELD(Record, field, offset, width) \
    static_assert(offsetof(Record, field) == (offset), #Record "::" #field " moved"); \
    static_assert(sizeof(Record::field) == (width), #Record "::" #field " changed width")
