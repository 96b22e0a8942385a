vrln_add_fuzzer(fuzz_css_template SOURCES ${VRLN_ENGINE_ALL} LIBRARIES ${VRLN_ENGINE_LIBS})
