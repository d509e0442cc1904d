target_link_libraries(tvcom_test PRIVATE tvcom)
