vrln_add_fuzzer(fuzz_bmp
  SOURCES ${CMAKE_SOURCE_DIR}/src/images/BmpFile.cpp ${VRLN_RENDER_DIR}/Bitmap32.cpp
          ${VRLN_RENDER_DIR}/BitmapTransfer.cpp ${VRLN_RENDER_DIR}/BitmapTransform.cpp)
