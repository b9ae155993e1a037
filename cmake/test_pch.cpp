// Compiled only to build the precompiled test header (test_pch.h).
