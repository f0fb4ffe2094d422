# pulvane_embed(<out-var> <symbol> <file>): turns a file into a C++ source that
# defines `extern const unsigned char <symbol>[]` and `<symbol>_size`, so
# resources travel inside the program instead of beside it.
function(pulvane_embed out_var symbol file)
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embed_${symbol}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${src} -DOUT=${out} -DSYMBOL=${symbol}
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedRun.cmake
    DEPENDS ${src} ${CMAKE_SOURCE_DIR}/cmake/EmbedRun.cmake
    VERBATIM)
  set(${out_var} ${out} PARENT_SCOPE)
endfunction()
