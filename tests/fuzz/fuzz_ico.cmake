vrln_add_fuzzer(fuzz_ico
  SOURCES ${CMAKE_SOURCE_DIR}/src/images/IconFile.cpp ${VRLN_RENDER_DIR}/PngFile.cpp ${VRLN_BASE_DIR}/FileIO.cpp
          ${VRLN_RENDER_DIR}/Bitmap32.cpp ${VRLN_RENDER_DIR}/BitmapTransfer.cpp
  LIBRARIES PNG::PNG)
