// The packer's tests draw with Pango's process-wide font map, as the packer does, whose font configuration lives as
// long as the process and is never freed.

#ifdef __has_feature
#if __has_feature(address_sanitizer)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
#endif
#endif
